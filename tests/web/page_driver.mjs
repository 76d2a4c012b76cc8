// page_driver.mjs: the browser edition in headless Chromium, driven as a person would drive it,
// for kwadrix-script --web. It serves the site on a free port of 127.0.0.1, opens the page at
// zoom 1 in Dutch, and then reads requests from standard input, one JSON object a line: mouse
// presses, clicks and drags at the controls' places, keys, menu items. Its answers go to standard
// output, one JSON object a line: {"done": ...} when a request has been played out and the page
// is at rest, and {"ask": KIND, "args": [...]} when the page asks a question that the script
// answers (a dialog, a file to open, bytes to save), to which the next input line is the answer.
// The page's dialogs, downloads, clipboard, seeds and web pages are replaced at the page's own
// service calls, as the desktop driver answers its dialogs at the port.
//
//   node page_driver.mjs --site DIR [--chromium PATH] [--scale PIXEL_RATIO]
import fs from 'node:fs';
import path from 'node:path';
import readline from 'node:readline';

import { assertNoPolicyViolations, launchChromium, openPage, serveSite } from './site.mjs';

// ---- The driver ----

// Replaces the page's service calls with the driver's, which ask the script.
function takeOverServices() {
  const k = window.kwadrix, m = k.module;
  const d = { existing: new Set(), folders: new Set(), clipboard: '', seeds: 0, urls: [], warnings: [], pending: 0 };
  k.driver = d;
  const ask = async (kind, ...args) => {
    d.pending++;
    try { return await window.kwadrixAsk(kind, args); } finally { d.pending--; }
  };
  const answered = (deliver) => (value) => { d.pending++; deliver(value); k.afterEvent(); d.pending--; };
  k.randomSeed = () => { d.seeds += 1; return [Math.floor(d.seeds / 4294967296), d.seeds >>> 0]; };
  k.openUrl = (url) => d.urls.push(url);
  // A file the script names is read, or fails for the system's reason that kwadrix-script found.
  k.files.open = (accept) => {
    ask('open', accept).then(answered((file) => {
      if (!file) return m._kw_file_chosen(k.win, 0, 0, 0);
      if (file.error) return k.withString(file.path, (p) => m._kw_file_failed(k.win, p, file.error));
      k.fileRead(file.path, Uint8Array.from(atob(file.bytes), (c) => c.charCodeAt(0)));
    }));
  };
  k.files.taken = (path) => d.existing.has(path);
  // The script's folder stands for the downloads folder: a save into a folder that is not there
  // fails, as the desktop's does.
  k.files.download = (path, bytes) => {
    const slash = path.lastIndexOf('/');
    if (slash >= 0 && !d.folders.has(path.slice(0, slash))) return false;
    let text = '';
    for (const byte of bytes) text += String.fromCharCode(byte);
    ask('write', path, btoa(text));
    return true;
  };
  k.dialogs.saveName = () => {
    ask('path').then(answered((name) => {
      if (name === null) m._kw_save_name(k.win, 0);
      else k.withString(name, (p) => m._kw_save_name(k.win, p));
    }));
  };
  k.dialogs.confirm = (question) => { ask('confirm', question).then(answered((ok) => m._kw_confirmed(k.win, ok ? 1 : 0))); };
  k.dialogs.askToSave = (question) => { ask('choice', question).then(answered((choice) => m._kw_save_choice(k.win, choice))); };
  k.dialogs.about = () => {};
  k.dialogs.warn = (text) => { d.warnings.push(text); };
  k.clipboard.read = () => { k.withString(d.clipboard, (p) => m._kw_clipboard(k.win, p)); };
  k.clipboard.write = (text) => { d.clipboard = text; };
}

// A script's controls that the touch layout leaves out, by the sheet's rows that do their work.
const sheetRowOf = { openBtn: 'menuOpen', saveBtn: 'menuSave', helpBtn: 'menuHelp' };

class Driver {
  // touch: the page on a phone's screen in the touch layout, every event a tap: the board's
  // presses on the cells where the layout shows them, and what the layout leaves out through
  // the menu's sheet.
  constructor(page, input, output, touch) {
    this.page = page;
    this.lines = input;
    this.output = output;
    this.touch = touch;
  }

  send(message) { this.output.write(`${JSON.stringify(message)}\n`); }

  async start() {
    await this.page.exposeFunction('kwadrixAsk', async (kind, args) => {
      this.send({ ask: kind, args });
      return JSON.parse(await this.lines.next());
    });
    await this.page.evaluate(takeOverServices);
    this.cdp = await this.page.createCDPSession();
  }

  // The board's area as the screen shows it, in the screen's own pixels.
  async capture(file) {
    await this.settle();
    const { x, y, control } = await this.place('gamebox');
    await this.page.screenshot({ path: file, clip: { x, y, width: control.width, height: control.height } });
  }

  // The page as at a first visit: nothing kept in the browser, the services taken over again.
  async restart() {
    await this.page.evaluate(() => localStorage.clear());
    await this.page.reload();
    await this.page.waitForSelector('body[data-ready=true]', { timeout: 30000 });
    await this.page.evaluate(takeOverServices);
  }

  // Waits until no question is open, no puzzle is being made and the page has painted.
  async settle() {
    await this.page.waitForFunction(() => window.kwadrix.driver.pending === 0 && window.kwadrix.worker === null,
      { polling: 'raf', timeout: 120000 });
    await this.page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
  }

  async controls() {
    return this.page.evaluate(() => {
      const box = document.getElementById('client').getBoundingClientRect();
      return { left: box.left, top: box.top, controls: window.kwadrix.state().controls };
    });
  }

  async place(name) {
    const { left, top, controls } = await this.controls();
    const control = controls.find((c) => c.name === name);
    return { x: left + control.left, y: top + control.top, control };
  }

  async clickAt(x, y, count) {
    await this.page.mouse.click(x, y, { count });
  }

  // ---- Taps, for the touch layout ----

  async tapAt(x, y) {
    await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
    await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  }

  // A tap in the middle of a control on show.
  async tapControl(name) {
    const { x, y, control } = await this.place(name);
    await this.tapAt(x + Math.floor(control.width / 2), y + Math.floor(control.height / 2));
  }

  // The board's press at (x, y) of its own pixels, where the layout shows that pixel: in the
  // middle of the cell it falls in, or on the board's last pixel for its closing grid line; a
  // press beyond the board is none.
  async tapBoard(x, y) {
    const point = await this.page.evaluate((bx, by) => {
      const k = window.kwadrix, state = k.state(), cell = k.facts.cellPixels;
      const side = state.boardPixels, size = (side - 1) / cell;
      if (bx >= side || by >= side) return null;
      const board = state.controls.find((c) => c.name === 'gamebox');
      const at = (b, origin, length) => (Math.floor(b / cell) >= size ? origin + length - 1
        : origin + Math.floor(((Math.floor(b / cell) + 0.5) * cell) * length / side));
      const box = k.canvas.getBoundingClientRect();
      // Whole CSS pixels: the page takes the pixel a touch lands in.
      return [box.left + at(bx, board.left, board.width), box.top + at(by, board.top, board.height)];
    }, x, y);
    if (point) await this.tapAt(...point);
  }

  // A row of the menu's sheet tapped: the sheet opened with the menu button, then the row's
  // submenu, if it is in one, then the row.
  async tapSheetRow(name) {
    await this.settle();
    await this.tapControl('menuBtn');
    await this.page.waitForSelector('#sheet:not([hidden])', { timeout: 120000 });
    const holder = await this.page.evaluate((row) => {
      let open = null;
      for (const r of window.kwadrix.menus.sheet) {
        if (r.kind === 'submenu') open = r.name;
        else if (r.kind === 'end') open = null;
        else if (r.name === row) return open;
      }
      return undefined;
    }, name);
    if (holder === undefined) throw new Error(`no row ${name} in the sheet`);
    if (holder !== null) await this.tapElement(`#sheet-rows button[data-name="${holder}"]`);
    await this.tapElement(`#sheet-rows button[data-name="${name}"]`);
  }

  async tapElement(selector) {
    const element = await this.page.waitForSelector(selector, { visible: true, timeout: 120000 });
    await element.evaluate((e) => e.scrollIntoView({ block: "center" }));
    const box = await element.boundingBox();
    await this.tapAt(box.x + box.width / 2, box.y + box.height / 2);
  }

  // A control clicked by a finger: tapped where it shows, or through the sheet's row that does
  // its work. A double click is two taps but on a picture, which takes a double click as one.
  async tapClick(name, count) {
    const { control } = await this.place(name);
    const taps = control.role === 'picture' ? 1 : count;
    for (let i = 0; i < taps; ++i) {
      if ((await this.place(name)).control.visible) await this.tapControl(name);
      else await this.tapSheetRow(sheetRowOf[name] || name);
    }
  }

  // A key of the window's key table, by its Windows code and its DOM name (kwadrix-script
  // sends both).
  async key(code, key) {
    await this.cdp.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', windowsVirtualKeyCode: code, nativeVirtualKeyCode: code, key, code: '' });
    await this.cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', windowsVirtualKeyCode: code, nativeVirtualKeyCode: code, key, code: '' });
  }

  // The centre of a list row, as the desktop's list places its rows inside its frame.
  async rowPoint(row) {
    const { x, y, control } = await this.place('sizebox');
    const height = await this.page.evaluate(() => window.kwadrix.facts.listRowHeight);
    return [x + Math.floor((control.width - 1) / 2), y + 1 + row * height + Math.floor((height - 1) / 2)];
  }

  // A menu item chosen with the mouse: its menu of the bar opened, and its submenu if it has one.
  async menu(name, clipboard) {
    if (clipboard !== null && clipboard !== undefined)
      await this.page.evaluate((text) => { window.kwadrix.driver.clipboard = text; }, clipboard);
    const [menu, submenu] = await this.page.evaluate((item) => {
      for (const bar of window.kwadrix.menus.bar) {
        let open = null;
        for (const row of bar.rows) {
          if (row.kind === 'submenu') open = row.name;
          else if (row.kind === 'end') open = null;
          else if (row.name === item) return [bar.name, open];
        }
      }
      return [null, null];
    }, name);
    if (menu === null) throw new Error(`no menu item ${name}`);
    if (this.touch) return this.tapSheetRow(name);
    await this.page.click(`#menubar button[data-name=${menu}]`);
    if (submenu !== null) await this.page.hover(`#menubar .menu button[data-name=${submenu}]`);
    await this.page.click(`#menubar .menu button[data-name=${name}]`);
  }

  async view() {
    return this.page.evaluate(() => {
      const state = window.kwadrix.state();
      state.message = document.getElementById('message').textContent;
      state.urls = window.kwadrix.driver.urls.splice(0);
      return state;
    });
  }

  async play(request) {
    if (request.existing)
      await this.page.evaluate((files, folders) => {
        window.kwadrix.driver.existing = new Set(files);
        window.kwadrix.driver.folders = new Set(folders);
      }, request.existing, request.folders);
    switch (request.op) {
      case 'press': {
        if (this.touch) {
          for (let i = 0; i < (request.count || 1); ++i) await this.tapBoard(request.x, request.y);
          break;
        }
        const { x, y } = await this.place('gamebox');
        await this.clickAt(x + request.x, y + request.y, request.count || 1);
        break;
      }
      case 'key': await this.key(request.code, request.key); break;
      case 'click': {
        if (this.touch) {
          await this.tapClick(request.control, request.count || 1);
          break;
        }
        const { x, y, control } = await this.place(request.control);
        await this.clickAt(x + Math.floor((control.width - 1) / 2), y + Math.floor((control.height - 1) / 2), request.count || 1);
        break;
      }
      case 'row': {
        if (this.touch) {
          await this.tapSheetRow(`size${4 + 2 * request.row}`);
          break;
        }
        const [x, y] = await this.rowPoint(request.row);
        await this.clickAt(x, y, 1);
        break;
      }
      case 'drag': {
        // A finger chooses from the sheet: the row the drag ends on, which the list applies.
        if (this.touch) {
          await this.tapSheetRow(`size${4 + 2 * request.to}`);
          break;
        }
        const [fromX, fromY] = await this.rowPoint(request.from);
        const [toX, toY] = await this.rowPoint(request.to);
        await this.page.mouse.move(fromX, fromY);
        await this.page.mouse.down();
        await this.page.mouse.move(toX, toY);
        await this.page.mouse.up();
        break;
      }
      case 'menu': await this.menu(request.name, request.clipboard); break;
      case 'restart': await this.restart(); return {};
      case 'capture': await this.capture(request.path); return {};
      case 'view': return this.view();
      default: throw new Error(`unknown request ${request.op}`);
    }
    await this.settle();
    return {};
  }
}

// Lines of standard input, one at a time.
function lineReader(stream) {
  const queue = [], waiting = [];
  readline.createInterface({ input: stream }).on('line', (line) => {
    if (waiting.length > 0) waiting.shift()(line);
    else queue.push(line);
  }).on('close', () => { while (waiting.length > 0) waiting.shift()(null); });
  return { next: () => (queue.length > 0 ? Promise.resolve(queue.shift()) : new Promise((resolve) => waiting.push(resolve))) };
}

async function main() {
  const args = process.argv.slice(2);
  const site = args[args.indexOf('--site') + 1];
  const chromium = args.includes('--chromium') ? args[args.indexOf('--chromium') + 1] : '/usr/bin/chromium';
  const scale = args.includes('--scale') ? Number(args[args.indexOf('--scale') + 1]) : 1;
  if (!args.includes('--site') || !fs.existsSync(path.join(site, 'index.html'))) {
    process.stderr.write(`page_driver: no site at ${site}; build it with cmake --workflow --preset web\n`);
    process.exit(2);
  }
  const server = await serveSite(path.resolve(site));
  const browser = await launchChromium({ executablePath: chromium });
  try {
    const touch = args.includes('--touch');
    const view = touch ? { width: 390, height: 844, scale: 3, mobile: true } : { scale };
    const page = await openPage(browser, `http://127.0.0.1:${server.address().port}/?lang=nl${touch ? '' : '&zoom=1'}&offer=no`, view);
    const lines = lineReader(process.stdin);
    const driver = new Driver(page, lines, process.stdout, touch);
    await driver.start();
    assertNoPolicyViolations();
    driver.send({ done: true });
    // A request whose play the page's policy refused anything in ends the driver, and the script.
    for (let line; (line = await lines.next()) !== null;) {
      const request = JSON.parse(line);
      if (request.op === 'quit') break;
      const done = await driver.play(request);
      assertNoPolicyViolations();
      driver.send({ done });
    }
  } finally {
    await browser.close();
    server.close();
  }
}

if (import.meta.url === `file://${process.argv[1]}`) {
  main().catch((error) => {
    process.stderr.write(`page_driver: ${error.stack || error}\n`);
    process.exit(1);
  });
}
