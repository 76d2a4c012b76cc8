// phone_screenshot.mjs: the README's pictures of the browser edition on a phone (390 x 844 CSS
// pixels upright, or 844 x 390 on its side, at three screen pixels each, touch), in the touch
// layout: a shared puzzle opened from its link, a few taps, a hint.
//   node phone_screenshot.mjs --site DIR --out docs/web-phone.png [--lang nl|en] [--landscape]
import { assertNoPolicyViolations, launchChromium, openPage, serveSite } from './site.mjs';

const args = process.argv.slice(2);
const option = (name, fallback) => (args.includes(name) ? args[args.indexOf(name) + 1] : fallback);
const site = option('--site'), out = option('--out'), language = option('--lang', 'nl');
const [width, height] = args.includes('--landscape') ? [844, 390] : [390, 844];

// The desktop screenshot's 10 x 10 puzzle.
const givens = ['1.0..00.01', '.....1....', '.0..10....', '.......100', '...0..0...',
  '.....0....', '.0..11..1.', '.11..1.0.1', '....10.10.', '.01.0..0..'].join('\n');

const server = await serveSite(site);
const browser = await launchChromium();
try {
  const address = `http://127.0.0.1:${server.address().port}/?lang=${language}#${encodeURIComponent(givens)}`;
  const page = await openPage(browser, address, { width, height, scale: 3, mobile: true });
  const cdp = await page.createCDPSession();
  const tapAt = async (x, y) => {
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  };
  // Where the layout shows a cell or a control, in the page's pixels.
  const middleOf = (find) => page.evaluate((f) => {
    const k = window.kwadrix, box = k.canvas.getBoundingClientRect(), state = k.state();
    const place = f.cell ? state.cells.find((c) => c.column === f.cell[0] && c.row === f.cell[1])
      : state.controls.find((c) => c.name === f.control);
    return [Math.floor(box.left + place.left + place.width / 2), Math.floor(box.top + place.top + place.height / 2)];
  }, find);
  const tap = async (column, row) => tapAt(...(await middleOf({ cell: [column, row] })));
  await tap(2, 1);
  await tap(4, 1);
  await tap(4, 1);
  await tapAt(...(await middleOf({ control: 'hintBtn' })));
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
