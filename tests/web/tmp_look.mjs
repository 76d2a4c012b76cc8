import { launchChromium, openPage, serveSite, policyViolations } from './site.mjs';
const [site, width, height, out, lang, hint] = process.argv.slice(2);
const server = await serveSite(site);
const browser = await launchChromium();
try {
  const page = await openPage(browser, `http://127.0.0.1:${server.address().port}/?lang=${lang || 'nl'}`, { width: +width, height: +height, scale: 2, mobile: true });
  await page.evaluate(() => window.kwadrix.loadPictures());
  if (hint) {
    const st = await page.evaluate(() => window.kwadrix.state());
    const easy = st.controls.find((c) => c.name === 'easyBtn');
    await page.touchscreen.tap(easy.left + easy.width / 2, easy.top + 10);
    await new Promise((r) => setTimeout(r, 1500));
    const h = (await page.evaluate(() => window.kwadrix.state())).controls.find((c) => c.name === 'hintBtn');
    await page.touchscreen.tap(h.left + h.width / 2, h.top + h.height / 2);
    await new Promise((r) => setTimeout(r, 300));
    if (hint === 'menu') {
      const mb = (await page.evaluate(() => window.kwadrix.state())).controls.find((c) => c.name === 'menuBtn');
      await page.touchscreen.tap(mb.left + mb.width / 2, mb.top + mb.height / 2);
      await new Promise((r) => setTimeout(r, 300));
    }
  }
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
  await page.screenshot({ path: out });
  console.log(JSON.stringify(policyViolations()));
} finally { await browser.close(); server.close(); }
