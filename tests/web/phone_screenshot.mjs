// phone_screenshot.mjs: the README's picture of the browser edition on a phone-sized screen
// (390 x 844 CSS pixels at three screen pixels each, touch): a shared puzzle opened from its
// link, a few taps, a hint.
//   node phone_screenshot.mjs --site DIR --out docs/web-phone.png [--lang nl|en]
import { assertNoPolicyViolations, launchChromium, openPage, serveSite } from './site.mjs';

const args = process.argv.slice(2);
const option = (name, fallback) => (args.includes(name) ? args[args.indexOf(name) + 1] : fallback);
const site = option('--site'), out = option('--out'), language = option('--lang', 'nl');

// The desktop screenshot's 10 x 10 puzzle.
const givens = ['1.0..00.01', '.....1....', '.0..10....', '.......100', '...0..0...',
  '.....0....', '.0..11..1.', '.11..1.0.1', '....10.10.', '.01.0..0..'].join('\n');

const server = await serveSite(site);
const browser = await launchChromium();
try {
  const address = `http://127.0.0.1:${server.address().port}/?lang=${language}#${encodeURIComponent(givens)}`;
  const page = await openPage(browser, address, { width: 390, height: 844, scale: 3, mobile: true });
  const tap = async (column, row) => {
    const point = await page.evaluate((c, r) => {
      const k = window.kwadrix, box = k.canvas.getBoundingClientRect();
      const board = k.state().controls.find((control) => control.name === 'gamebox');
      const cell = k.facts.cellPixels;
      return [box.left + (board.left + cell * (c - 1) + cell / 2) * k.zoom, box.top + (board.top + cell * (r - 1) + cell / 2) * k.zoom];
    }, column, row);
    await page.touchscreen.tap(point[0], point[1]);
  };
  await tap(2, 1);
  await tap(4, 1);
  await tap(4, 1);
  await page.keyboard.press('Space');
  // The pictures, which the window does not wait for, drawn before the picture is taken.
  await page.evaluate(() => window.kwadrix.loadPictures());
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
  // A page that had to be refused anything is not the page the site serves.
  assertNoPolicyViolations();
  await page.screenshot({ path: out });
  console.log(`wrote ${out}`);
} finally {
  await browser.close();
  server.close();
}
