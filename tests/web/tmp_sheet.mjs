import { launchChromium, openPage, serveSite } from './site.mjs';
const server = await serveSite('/work/main/build-web/site');
const browser = await launchChromium();
try {
  const page = await openPage(browser, `http://127.0.0.1:${server.address().port}/?lang=nl&offer=no`, { width: 390, height: 844, scale: 3, mobile: true });
  const cdp = await page.createCDPSession();
  const tap = async (x, y) => { await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] }); await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] }); };
  const st = await page.evaluate(() => window.kwadrix.state());
  const mb = st.controls.find((c) => c.name === 'menuBtn');
  await tap(mb.left + 20, mb.top + 20);
  await new Promise((r) => setTimeout(r, 300));
  console.log('sheet hidden', await page.$eval('#sheet', (e) => e.hidden));
  const el = await page.$('#sheet-rows button[data-name="sizeMenu"]');
  const box = await el.boundingBox(); console.log(box);
  await tap(box.x + box.width / 2, box.y + box.height / 2);
  await new Promise((r) => setTimeout(r, 300));
  console.log('sheet hidden', await page.$eval('#sheet', (e) => e.hidden), await page.$$eval('#sheet-rows .sub', (s) => s.map((x) => x.hidden)));
  const el2 = await page.$('#sheet-rows button[data-name="size4"]');
  const b2 = await el2.boundingBox(); console.log(b2);
  await tap(b2.x + b2.width / 2, b2.y + b2.height / 2);
  await new Promise((r) => setTimeout(r, 300));
  console.log('listRow', (await page.evaluate(() => window.kwadrix.state())).listRow);
} finally { await browser.close(); server.close(); }
