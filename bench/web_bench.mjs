// web_bench.mjs: the browser edition's figures in Debian's headless Chromium, and the Qt window's
// beside them from its own benchmarks in the same run, as one table with the goals:
//   - what a first visit transfers, gzip level 9 per file, without the fonts (goal <= 300 KB);
//   - navigation to the first drawn board, fresh browser contexts (goal <= 300 ms median);
//   - a mouse press on a board cell to its changed pixels (goal within one frame, 16 ms);
//   - a new 14 x 14 hard puzzle from the menu choice to the board drawn (goal <= 100 ms median).
// Benchmarks, not tests: they print figures and fail only when something could not be measured.
//
//   node bench/web_bench.mjs --site DIR [--qt-bench DIR] [--chromium PATH] [--phone]
//        [--loads N] [--presses N] [--puzzles N] [--qt-rounds N]
// --phone: on a 390 x 844 phone (pixel ratio 3, touch) in the touch layout, taps for presses.
// --qt-bench is the release build's bench folder (window_startup, press_latency_bench,
// menu_bench); without it the Qt column stays empty.
import { execFile } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { promisify } from 'node:util';
import zlib from 'node:zlib';

import { launchChromium, serveSite } from '../tests/web/site.mjs';

const run = promisify(execFile);
// The desktop's window at zoom 1, or (--phone) a phone upright in the touch layout, pressed by
// taps. Both start on the bare board, as the Qt window does.
const desktop = { viewport: { width: 760, height: 760, deviceScaleFactor: 1 }, query: '?lang=nl&zoom=1&offer=no' };
const phone = {
  viewport: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  query: '?lang=nl&offer=no',
};
const onPhone = process.argv.includes('--phone');
const { viewport, query } = onPhone ? phone : desktop;
// The size list's sixth row, 14 x 14; and the grade the new puzzles are of, as menu_bench's
// argument names it beside the page's menu item.
const sizeListRow14 = 5;
const newHardGrade = 2, newHardName = 'menuNewHard';

// ---- Small helpers ----

function option(args, name, fallback) {
  const at = args.indexOf(name);
  return at >= 0 && at + 1 < args.length ? args[at + 1] : fallback;
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const n = sorted.length;
  return n % 2 === 1 ? sorted[(n - 1) / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
}

function quantile(values, q) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
}

const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;
function ms(millis) {
  if (millis === undefined) return '-';
  return millis < 1 ? `${(millis * 1000).toFixed(1)} µs` : `${millis.toFixed(millis < 10 ? 2 : 1)} ms`;
}
const pause = (millis) => new Promise((resolve) => setTimeout(resolve, millis));

// In the page (as window.kwadrixNextFrame): resolves after the next frame has been rendered. A
// requestAnimationFrame callback runs just before the frame's paint, after any asked for earlier
// such as the window's own repaint; a message posted from it is handled once that frame is done.
function nextFrame(onFrame) {
  return new Promise((resolve) => requestAnimationFrame(() => {
    const framed = performance.now();
    if (onFrame) onFrame();
    const channel = new MessageChannel();
    channel.port1.onmessage = () => resolve({ framed, presented: performance.now() });
    channel.port2.postMessage(0);
  }));
}

async function newPage(context, stage) {
  const page = await context.newPage();
  page.on('pageerror', (error) => process.stderr.write(`page error (${stage}): ${error.message}\n`));
  await page.setViewport(viewport);
  await page.evaluateOnNewDocument(`window.kwadrixNextFrame = ${nextFrame.toString()};`);
  return page;
}

async function freshPage(browser, stage) {
  const context = await browser.createBrowserContext();
  return { context, page: await newPage(context, stage) };
}

async function waitReady(page) {
  await page.waitForSelector('body[data-ready=true]', { timeout: 30000 });
}

// A page in a fresh context, its window made and its service worker done with its copy of the
// site, which would otherwise fetch and store files while the page is timed.
async function settledPage(browser, address, stage) {
  const { context, page } = await freshPage(browser, stage);
  await page.goto(address);
  await waitReady(page);
  await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
  return { context, page };
}

// The values the page takes from the program (the layout's size among them).
async function siteFacts(browser, address) {
  const { context, page } = await freshPage(browser, 'facts');
  try {
    await page.goto(address);
    await waitReady(page);
    return await page.evaluate(() => window.kwadrix.facts);
  } finally {
    await context.close();
  }
}

// The files' times of change, newest first.
function changes(root) {
  return fs.readdirSync(root, { recursive: true })
    .map((file) => fs.statSync(path.join(root, file)).mtimeMs).sort((a, b) => b - a);
}

// A copy of the site taken while no build writes to it, so that a rebuild during the run cannot
// mix two builds' files (the program's script and its WebAssembly belong together).
async function copySite(site) {
  const quietMs = 10000;
  for (let attempt = 0; attempt < 30; ++attempt) {
    const before = changes(site);
    const quietFor = Date.now() - before[0];
    if (quietFor < quietMs) {
      await pause(quietMs - quietFor);
      continue;
    }
    const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'kwadrix-site-'));
    fs.cpSync(site, copy, { recursive: true, preserveTimestamps: true });
    if (changes(site).join() === before.join()) return copy;
    fs.rmSync(copy, { recursive: true, force: true });
  }
  throw new Error(`the site at ${site} kept changing; is a build writing to it?`);
}

// ---- What a first visit transfers ----

// Every file the server hands out while a fresh context opens the page and its service worker
// keeps its copy of the site for offline play: both belong to a first visit.
async function firstVisitFiles(browser, server, address) {
  const counts = new Map();
  let beforeReady = null;
  const log = (request) => {
    let file = decodeURIComponent(new URL(request.url, 'http://site').pathname);
    if (file.endsWith('/')) file += 'index.html';
    counts.set(file, (counts.get(file) || 0) + 1);
  };
  server.on('request', log);
  const { context, page } = await freshPage(browser, 'first visit');
  try {
    await page.goto(address);
    await waitReady(page);
    beforeReady = new Set(counts.keys());
    await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
  } finally {
    server.off('request', log);
    await context.close();
  }
  return { counts, beforeReady };
}

function transferFigures(root, { counts, beforeReady }) {
  // A file the site lacks was answered with a bare 404: nothing of it crossed.
  const files = [...counts.keys()].filter((file) => fs.existsSync(path.join(root, file))).map((file) => {
    const bytes = fs.readFileSync(path.join(root, file));
    return { file, raw: bytes.length, gzip: zlib.gzipSync(bytes, { level: 9 }).length, requests: counts.get(file) };
  });
  const isFont = (f) => /^\/fonts\/.*\.(ttf|woff2)$/.test(f.file);
  const sum = (list, field) => list.reduce((total, f) => total + f[field], 0);
  const site = files.filter((f) => !isFont(f)), fonts = files.filter(isFont);
  return {
    files: files.length,
    siteGzip: sum(site, 'gzip'),
    siteRaw: sum(site, 'raw'),
    // What the page itself fetched until its window was made, before the service worker's copy.
    pageGzip: sum(site.filter((f) => beforeReady.has(f.file)), 'gzip'),
    // The service worker fetches again what the page fetched: the bytes as they crossed.
    siteGzipAllRequests: site.reduce((total, f) => total + f.gzip * f.requests, 0),
    fontsGzip: sum(fonts, 'gzip'),
    fontsRaw: sum(fonts, 'raw'),
    largest: [...files].sort((a, b) => b.gzip - a.gzip).slice(0, 6),
  };
}

// ---- Navigation to the first drawn board ----

// Installed before the page's own scripts. The page marks itself ready in the same task in which
// it made the window and painted it onto the canvas; the frame after that shows the board. The
// wrapper around createKwadrix splits the time: the page's script run (it calls createKwadrix at
// once), the program instantiated, the window made and painted.
function loadProbe() {
  const marks = {};
  window.kwadrixLoad = marks;
  const mark = (name) => { marks[name] = performance.now(); };
  let create;
  Object.defineProperty(window, 'createKwadrix', {
    configurable: true,
    get: () => create,
    set: (made) => {
      create = (options) => {
        if (!options || !options.page) return made(options);  // not the page's window
        mark('scriptRun');
        return made(options).then((module) => { mark('instantiated'); return module; });
      };
    },
  });
  new MutationObserver((records, observer) => {
    if (!document.body || document.body.dataset.ready !== 'true') return;
    observer.disconnect();
    mark('painted');
    window.kwadrixNextFrame().then(({ framed, presented }) => {
      marks.framed = framed;
      marks.presented = presented;
      // The board drawn: more than one colour inside its frame.
      const k = window.kwadrix, board = k.state().controls.find((c) => c.name === 'gamebox');
      const s = k.scale;
      const data = k.context.getImageData(Math.round(board.left * s), Math.round(board.top * s),
        Math.round(board.width * s), Math.round(board.height * s)).data;
      const colours = new Set();
      for (let i = 0; i < data.length && colours.size < 2; i += 4) colours.add((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]);
      marks.boardDrawn = colours.size > 1;
    });
  }).observe(document, { subtree: true, attributes: true, attributeFilter: ['data-ready'] });
}

async function loadOnce(page, address) {
  await page.evaluateOnNewDocument(loadProbe);
  await page.goto(address);
  await waitReady(page);
  await page.waitForFunction(() => window.kwadrixLoad.boardDrawn !== undefined, { timeout: 30000 });
  return page.evaluate(() => {
    const marks = window.kwadrixLoad;
    const ended = (pattern) => Math.max(0, ...performance.getEntriesByType('resource')
      .filter((entry) => pattern.test(new URL(entry.name).pathname)).map((entry) => entry.responseEnd));
    const documentEnd = performance.getEntriesByType('navigation')[0].responseEnd;
    return { ...marks, document: documentEnd, wasm: ended(/kwadrix\.wasm$/), fonts: ended(/\.(ttf|woff2)$/), pictures: ended(/\.bmp$/) };
  });
}

// A page with nothing but a canvas of the window's size, drawn at once: what any page costs this
// browser from navigation to its first frame, for the start figure to be read against.
const emptyPage = ({ layoutWidth, layoutHeight }) => `<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>empty</title></head><body>
<canvas id="c" width="${layoutWidth}" height="${layoutHeight}"></canvas><script>
document.getElementById('c').getContext('2d').fillRect(0, 0, 40, 40);
kwadrixNextFrame().then(({ presented }) => { window.emptyShown = presented; });
</script></body></html>
`;

async function emptyLoad(browser, address) {
  const { context, page } = await freshPage(browser, 'empty page');
  try {
    await page.goto(address);
    await page.waitForFunction(() => window.emptyShown !== undefined, { timeout: 30000 });
    return await page.evaluate(() => window.emptyShown);
  } finally {
    await context.close();
  }
}

// Each load in a new browser context: an empty cache, no service worker, nothing kept. A second
// visit in the same context then starts from the service worker's copy. An empty page is loaded
// between them, so that both see the machine alike.
async function loadFigures(browser, address, emptyAddress, loads) {
  const first = [], second = [], empty = [];
  for (let i = 0; i < loads; ++i) {
    empty.push(await emptyLoad(browser, emptyAddress));
    const { context, page } = await freshPage(browser, 'start');
    try {
      const load = await loadOnce(page, address);
      if (!load.boardDrawn) throw new Error('the first frame after start showed no board');
      first.push(load);
      await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
      const again = await newPage(context, 'second visit');
      second.push(await loadOnce(again, address));
    } finally {
      await context.close();
    }
  }
  const of = (list, field) => median(list.map((load) => load[field]));
  return {
    presented: of(first, 'presented'),
    presentedWorst: Math.max(...first.map((load) => load.presented)),
    document: of(first, 'document'),
    fonts: of(first, 'fonts'),
    pictures: of(first, 'pictures'),
    wasm: of(first, 'wasm'),
    scriptRun: of(first, 'scriptRun'),
    instantiated: of(first, 'instantiated'),
    painted: of(first, 'painted'),
    secondVisit: of(second, 'presented'),
    empty: median(empty),
  };
}

// ---- A press on the board to changed pixels ----

// Times each press in the page's own clock. The press's time is the input event's timeStamp: when
// Chromium took the mouse event in, before it reached the page. A listener on the canvas after the
// page's own asks for a frame after the one the window asked for in its repaint, so its callback
// runs once the window has drawn; there it compares the cell's pixels with those read before the
// press. "drawn" is that moment, "presented" the end of that frame.
function pressProbe(cell) {
  const k = window.kwadrix, canvas = k.canvas;
  const read = () => {
    const data = k.context.getImageData(cell.x, cell.y, cell.size, cell.size).data;
    let hash = 0;
    for (let i = 0; i < data.length; ++i) hash = (Math.imul(hash, 31) + data[i]) | 0;
    return hash;
  };
  const probe = { samples: [], pending: null };
  window.kwadrixPress = probe;
  // A finger's tap counts where it lifts, a mouse's press where it goes down.
  const pressed = window.kwadrixPressEvent;
  addEventListener(pressed, (event) => { probe.pending = { pressed: event.timeStamp, before: read() }; }, true);
  canvas.addEventListener(pressed, () => {
    const sample = probe.pending;
    sample.frames = 0;
    sample.handled = performance.now();  // the page has the event: what follows is the window's
    const look = () => window.kwadrixNextFrame(() => {
      sample.frames += 1;
      if (read() !== sample.before) sample.changed = true;
    }).then(({ framed, presented }) => {
      if (!sample.changed) return look();
      probe.samples.push({ drawn: framed - sample.pressed, presented: presented - sample.pressed, frames: sample.frames,
        delivered: sample.handled - sample.pressed, fromHandler: presented - sample.handled });
    });
    look();
  });
}

async function pressFigures(browser, address, presses) {
  const { context, page } = await settledPage(browser, address, 'press');
  try {
    // Column 5, row 4, where the layout shows it.
    const place = await page.evaluate(() => {
      const k = window.kwadrix, box = k.canvas.getBoundingClientRect();
      const cell = k.state().cells.find((c) => c.column === 5 && c.row === 4);
      return { left: box.left, top: box.top, cell, scale: k.scale, newDown: k.state().newDown, zoom: k.zoom };
    });
    if (!place.newDown) throw new Error('the window did not start in New mode');
    // A New-mode press cycles the cell empty -> 0 -> 1 -> empty: every press changes its pixels.
    const cell = {
      x: Math.round(place.cell.left * place.scale),
      y: Math.round(place.cell.top * place.scale),
      size: Math.round(place.cell.width * place.scale),
    };
    await page.evaluate((event) => { window.kwadrixPressEvent = event; }, onPhone ? 'pointerup' : 'mousedown');
    await page.evaluate(pressProbe, cell);
    const x = place.left + (place.cell.left + place.cell.width / 2) * place.zoom;
    const y = place.top + (place.cell.top + place.cell.height / 2) * place.zoom;
    const cdp = onPhone ? await page.createCDPSession() : null;
    if (!onPhone) await page.mouse.move(x, y);
    for (let i = 0; i < presses; ++i) {
      if (onPhone) {
        await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: Math.floor(x), y: Math.floor(y) }] });
        await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
      } else {
        await page.mouse.down();
      }
      await page.waitForFunction((count) => window.kwadrixPress.samples.length === count,
        { polling: 'raf', timeout: 5000 }, i + 1).catch(() => {
        throw new Error(`press ${i + 1} changed no pixel of the cell`);
      });
      if (!onPhone) await page.mouse.up();
      // A press lands anywhere in a frame, as a person's does.
      await pause(20 + Math.random() * 17);
    }
    const samples = await page.evaluate(() => window.kwadrixPress.samples);
    const drawn = samples.map((s) => s.drawn), presented = samples.map((s) => s.presented);
    return {
      inFirstFrame: samples.filter((s) => s.frames === 1).length,
      drawn: median(drawn), drawnWorst: Math.max(...drawn),
      presented: median(presented), presented90: quantile(presented, 0.9), presentedWorst: Math.max(...presented),
      delivered: median(samples.map((s) => s.delivered)), fromHandler: median(samples.map((s) => s.fromHandler)),
      fromHandlerWorst: Math.max(...samples.map((s) => s.fromHandler)),
    };
  } finally {
    await context.close();
  }
}

// ---- A new 14 x 14 hard puzzle on the board ----

// Every worker the page starts keeps the work it was given and says when the page has handled its
// answer, which is when the window has the new puzzle and has asked for its repaint.
function timeWorkers() {
  const k = window.kwadrix;
  window.Worker = class extends window.Worker {
    postMessage(work, ...rest) {
      k.benchWork = work;
      super.postMessage(work, ...rest);
    }
    get onmessage() { return super.onmessage; }
    set onmessage(handler) {
      super.onmessage = (event) => {
        handler.call(this, event);
        if (k.onWorkDone) k.onWorkDone();
      };
    }
  };
  // The worker the page keeps waiting was made before the wrapping: one made now takes its place,
  // and has a second to load, as the page's own has between its start and a person's first choice.
  if (k.spare) {
    k.spare.terminate();
    k.spare = null;
  }
  k.keepSpareWorker();
  return new Promise((resolve) => setTimeout(resolve, 1000));
}

// Seeds 1, 2, 3 ... as the Qt benchmark's window draws them. The time runs from the menu choice
// (as the menu's button click makes it) to the end of the frame that shows the new puzzle: the
// worker started, the program instantiated in it, the puzzle made, handed back and drawn.
function newPuzzle(seed, item) {
  const k = window.kwadrix;
  k.randomSeed = () => [0, seed];
  const shown = new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error(`seed ${seed}: no puzzle within 30 s; `
      + `dialog ${k.dialogOpen() ? document.getElementById('dialog-text').textContent : 'none'}, `
      + `message ${k.state().message}, name ${k.state().puzzleName}`)), 30000);
    k.onWorkDone = () => {
      k.onWorkDone = null;
      clearTimeout(timer);
      resolve(window.kwadrixNextFrame());
    };
  });
  const start = performance.now();
  k.menu(k.itemNamed(item));
  return shown.then(({ framed, presented }) => ({
    drawn: framed - start, presented: presented - start, name: k.state().puzzleName, work: k.benchWork,
  }));
}

// The same work done on the page's own thread: the generator alone, without the worker. The work
// is what the page posted, a job's text for the program's job runner.
function generateOnly(works) {
  const k = window.kwadrix, m = k.module;
  const timed = (call) => {
    const start = performance.now();
    const result = call();
    const millis = performance.now() - start;
    if (result) m._kw_free(result);
    return millis;
  };
  return works.map((work) => {
    if (typeof work === 'string') return k.withString(work, (job) => timed(() => m._kw_run_job(job)));
    return null;
  });
}

async function puzzleFigures(browser, address, puzzles) {
  const { context, page } = await settledPage(browser, address, 'new puzzle');
  try {
    // The size list's row for 14 x 14, clicked as a person would: on a phone the sheet's row.
    if (onPhone) {
      await page.evaluate(() => {
        const k = window.kwadrix;
        k.showSheet();
        document.querySelector('#sheet-rows button[data-name="sizeMenu"]').click();
        document.querySelector('#sheet-rows button[data-name="size14"]').click();
      });
    } else {
    const list = await page.evaluate(() => {
      const k = window.kwadrix, box = k.canvas.getBoundingClientRect();
      const c = k.state().controls.find((control) => control.name === 'sizebox');
      const height = k.facts.listRowHeight;
      return { x: box.left + c.left + Math.floor((c.width - 1) / 2), y: box.top + c.top + 1, height };
    });
    await page.mouse.click(list.x, list.y + sizeListRow14 * list.height + Math.floor((list.height - 1) / 2));
    }
    const row = await page.evaluate(() => window.kwadrix.state().listRow);
    if (row !== sizeListRow14) throw new Error(`the size list shows row ${row}, not 14 x 14`);
    await page.evaluate(timeWorkers);
    const seeds = Array.from({ length: puzzles }, (_, i) => i + 1);
    const results = [];
    for (const seed of seeds) {
      const result = await page.evaluate(newPuzzle, seed, newHardName);
      if (result.name !== `14x14_hard_${seed}`) throw new Error(`seed ${seed} gave ${result.name}`);
      results.push(result);
      await pause(50);
    }
    const generation = await page.evaluate(generateOnly, results.map((r) => r.work));
    const presented = results.map((r) => r.presented);
    return {
      presented: median(presented), presentedWorst: Math.max(...presented),
      drawn: median(results.map((r) => r.drawn)),
      generation: generation.includes(null) ? undefined : median(generation),
    };
  } finally {
    await context.close();
  }
}

// ---- The Qt window's figures, from its benchmarks ----

async function qtFigures(benchDir, rounds) {
  const tool = (name) => path.join(benchDir, name);
  const env = { ...process.env, QT_QPA_PLATFORM: process.env.QT_QPA_PLATFORM || 'offscreen' };
  const options = { env, maxBuffer: 1 << 24 };
  const startup = (await run(tool('window_startup'), [String(rounds)], options)).stdout;
  const firstFrame = /^kwadrix\s+([\d.]+) ms/m.exec(startup);
  const bareFrame = /^bare Qt window\s+([\d.]+) ms/m.exec(startup);
  const notes = [];
  // A benchmark that ends badly after its whole report is out still gave its figures; the fall is
  // noted.
  const benchmarks = async (name, args) => {
    const stdout = await run(tool(name), [...args, '--benchmark_format=json'], options).then((done) => done.stdout, (error) => {
      let report = null;
      try { report = JSON.parse(error.stdout); } catch { throw error; }
      notes.push(`${name} ended with ${error.signal || `exit code ${error.code}`} after its report`);
      return JSON.stringify(report);
    });
    return JSON.parse(stdout).benchmarks;
  };
  const press = await benchmarks('press_latency_bench', ['--benchmark_repetitions=10', '--benchmark_report_aggregates_only=true']);
  const pressMedian = (name) => {
    const row = press.find((b) => b.run_name === name && b.aggregate_name === 'median');
    return row ? row.real_time / { ns: 1e6, us: 1e3, ms: 1 }[row.time_unit] : undefined;
  };
  const menu = await benchmarks('menu_bench', [`--benchmark_filter=BM_newPuzzleOnTheBoard/grade:${newHardGrade}/`]);
  return {
    firstFrame: firstFrame ? Number(firstFrame[1]) : undefined,
    bareFrame: bareFrame ? Number(bareFrame[1]) : undefined,
    pressToImage: pressMedian('BM_PressToBackingImage'),
    pressToWindow: pressMedian('BM_PressToWindowRepaint'),
    puzzle: menu[0]?.median_ms,
    puzzleWorst: menu[0]?.max_ms,
    puzzleSeeds: menu[0]?.iterations,
    platform: env.QT_QPA_PLATFORM,
    notes,
  };
}

// ---- The table ----

function printTable(rows) {
  const header = ['figure', 'browser', 'Qt window', 'goal', 'met'];
  const widths = header.map((h, i) => Math.max(h.length, ...rows.map((r) => String(r[i]).length)));
  const line = (cells) => cells.map((c, i) => String(c).padEnd(widths[i])).join('  ').trimEnd();
  console.log(line(header));
  console.log(line(widths.map((w) => '-'.repeat(w))));
  for (const row of rows) console.log(line(row));
}

async function main() {
  const args = process.argv.slice(2);
  const site = path.resolve(option(args, '--site', ''));
  const qtBench = option(args, '--qt-bench', '');
  const loads = Number(option(args, '--loads', 20));
  const presses = Number(option(args, '--presses', 50));
  const puzzles = Number(option(args, '--puzzles', 31));
  const qtRounds = Number(option(args, '--qt-rounds', 20));
  if (!fs.existsSync(path.join(site, 'index.html'))) {
    process.stderr.write(`web_bench: no site at ${site}; build it with cmake --workflow --preset web\n`);
    process.exit(2);
  }
  const copy = await copySite(site);
  const built = new Date(changes(copy)[0]).toISOString().replace('T', ' ').slice(0, 19);
  const loadBefore = os.loadavg()[0];
  const server = await serveSite(copy);
  const browser = await launchChromium({ executablePath: option(args, '--chromium', '/usr/bin/chromium') });
  const address = `http://127.0.0.1:${server.address().port}/${query}`;
  const facts = await siteFacts(browser, address);
  fs.writeFileSync(path.join(copy, 'bench-empty.html'), emptyPage(facts));
  const emptyAddress = `http://127.0.0.1:${server.address().port}/bench-empty.html`;
  let transfer, load, press, puzzle;
  try {
    transfer = transferFigures(copy, await firstVisitFiles(browser, server, address));
    load = await loadFigures(browser, address, emptyAddress, loads);
    press = await pressFigures(browser, address, presses);
    puzzle = await puzzleFigures(browser, address, puzzles);
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(copy, { recursive: true, force: true });
  }
  const qt = qtBench ? await qtFigures(qtBench, qtRounds) : {};
  const loadAfter = os.loadavg()[0];

  const met = (value, goal) => (value === undefined ? '-' : value <= goal ? 'yes' : `no (+${((value / goal - 1) * 100).toFixed(0)}%)`);
  printTable([
    ['transfer without fonts, gzip -9', kb(transfer.siteGzip), '-', '<= 300 KB', met(transfer.siteGzip, 300 * 1024)],
    ['start to first drawn board, median', ms(load.presented), ms(qt.firstFrame), '<= 300 ms', met(load.presented, 300)],
    ['press to changed pixels, median', ms(press.presented), ms(qt.pressToWindow), '<= 16 ms', met(press.presented, 16)],
    ['press to changed pixels, worst', ms(press.presentedWorst), '-', '<= 16 ms', met(press.presentedWorst, 16)],
    ['new 14 x 14 hard puzzle drawn, median', ms(puzzle.presented), ms(qt.puzzle), '<= 100 ms', met(puzzle.presented, 100)],
  ]);

  console.log(`\nsite: ${site}, its newest file of ${built} UTC; ${onPhone ? 'a 390 x 844 phone, pixel ratio 3, the touch layout, taps' : 'a 760 x 760 window, zoom 1, the mouse'}`);
  console.log(`transfer: ${transfer.files} files a first visit fetches (the page and the service worker's copy)`);
  console.log(`  without fonts ${kb(transfer.siteGzip)} gzip (${kb(transfer.siteRaw)} raw); of it the page's own until its window was made ${kb(transfer.pageGzip)};`);
  console.log(`  counted per request (the service worker fetches again what the page fetched) ${kb(transfer.siteGzipAllRequests)}`);
  console.log(`  fonts ${kb(transfer.fontsGzip)} gzip (${kb(transfer.fontsRaw)} raw)`);
  console.log(`  largest: ${transfer.largest.map((f) => `${f.file.slice(1)} ${kb(f.gzip)}`).join(', ')}`);
  console.log(`start: medians of ${loads} loads from navigation, each in a new browser context (empty cache, no service worker, nothing kept)`);
  console.log(`  arrived: index.html (with the scripts inside) ${ms(load.document)}, kwadrix.wasm ${ms(load.wasm)}, pictures ${ms(load.pictures)}, fonts ${ms(load.fonts)}`);
  console.log(`  the page's script run ${ms(load.scriptRun)}, program instantiated ${ms(load.instantiated)}, window made and painted ${ms(load.painted)}, frame done ${ms(load.presented)} (worst ${ms(load.presentedWorst)})`);
  console.log(`  a second visit, from the service worker's copy: ${ms(load.secondVisit)}`);
  console.log(`  an empty page (one canvas) in the same way, the browser's own share: ${ms(load.empty)}`);
  console.log(`press: ${presses} presses on one cell, ${press.inFirstFrame} drawn in the first frame after the press;`);
  console.log(`  to the window's drawing ${ms(press.drawn)} (worst ${ms(press.drawnWorst)}), to the end of its frame ${ms(press.presented)}, 90% ${ms(press.presented90)}, worst ${ms(press.presentedWorst)}`);
  console.log(`  of it the browser's, from the event's time to the page's handler ${ms(press.delivered)}; from the handler to the end of the frame ${ms(press.fromHandler)} (worst ${ms(press.fromHandlerWorst)})`);
  console.log(`new puzzle: seeds 1..${puzzles}; drawn ${ms(puzzle.drawn)}, frame done ${ms(puzzle.presented)} (worst ${ms(puzzle.presentedWorst)});`);
  if (puzzle.generation !== undefined)
    console.log(`  the generator alone on the page's thread ${ms(puzzle.generation)}; the rest (handing the work to the waiting worker, the answer, the frame) ${ms(puzzle.presented - puzzle.generation)}`);
  if (qtBench) {
    console.log(`Qt window (${qt.platform}): first frame ${ms(qt.firstFrame)} from process start, median of ${qtRounds} (a bare Qt window ${ms(qt.bareFrame)});`);
    console.log(`  press to the backing image ${ms(qt.pressToImage)}, to the window repainted ${ms(qt.pressToWindow)} (medians of 10 repetitions' means);`);
    console.log(`  new 14 x 14 hard puzzle on the window logic ${ms(qt.puzzle)} median, worst ${ms(qt.puzzleWorst)}, seeds 1..${qt.puzzleSeeds}`);
    for (const note of qt.notes) console.log(`  note: ${note}`);
  }
  console.log(`load average ${loadBefore.toFixed(2)} before, ${loadAfter.toFixed(2)} after, ${os.cpus().length} cores`);
}

main().catch((error) => {
  process.stderr.write(`web_bench: ${error.stack || error}\n`);
  process.exit(1);
});
