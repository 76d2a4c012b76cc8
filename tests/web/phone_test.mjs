// phone_test.mjs: the browser edition on phones and a tablet as a finger meets it, in headless
// Chromium with touch at the screens' own pixel ratios: every target a finger's size and on the
// screen, the board across it, the message's text large enough to read, the menu's sheet and the
// dialogs a finger's height; a whole game played by taps alone; and what a screen reader finds in
// the touch layout. The page's Content-Security-Policy refuses nothing in any of them.
//
//   KWADRIX_WEB_SITE=build-web/site node --test tests/web/phone_test.mjs
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, afterEach, before, describe, test } from 'node:test';

import { accessibilityTree, assertNoPolicyViolations, inNewContext, inside, launchChromium, openPage, serveSite } from './site.mjs';

const site = process.env.KWADRIX_WEB_SITE;
if (!site || !fs.existsSync(path.join(site, 'index.html')))
  throw new Error('KWADRIX_WEB_SITE must name the built site (ctest sets it)');

const waitMs = 30000;  // generous: the machine is shared
const target = 48;     // CSS pixels a side, as touch guidelines ask
const messagePixels = 16;

// Screens in CSS pixels, at the pixel ratios of the devices they stand for.
const screens = [
  { name: 'a small phone', width: 360, height: 640, scale: 2, portrait: true },
  { name: 'a phone', width: 390, height: 844, scale: 3, portrait: true },
  { name: 'a large phone', width: 412, height: 915, scale: 2.625, portrait: true },
  { name: 'a phone on its side', width: 844, height: 390, scale: 3, portrait: false },
  { name: 'a tablet', width: 820, height: 1180, scale: 2, portrait: true },
];

// What the page says and names, in each language (the texts the program shows, as it shows them).
const languages = {
  nl: {
    newEasy: 'Nieuwe puzzel: makkelijk', solved: 'Puzzel opgelost', hint: 'Hint gevonden',
    bar: { hintBtn: 'hint', BackBtn: 'terug', newBtn: 'nieuw', playBtn: 'play', menuBtn: 'menu' },
    hintDescription: 'Vraagt een hint',
    offer: { easyBtn: 'makkelijk', mediumBtn: 'gemiddeld', hardBtn: 'moeilijk', expertBtn: 'expert', typeInBtn: 'puzzel intypen' },
    stop: 'stop hints', next: 'volgende puzzel', board: 'speelbord', firstCell: 'rij 1, kolom 1: leeg',
    cancel: 'Annuleren', discard: 'Niet opslaan',
  },
  en: {
    newEasy: 'New puzzle: easy', solved: 'Puzzle solved', hint: 'Hint found',
    bar: { hintBtn: 'hint', BackBtn: 'back', newBtn: 'new', playBtn: 'play', menuBtn: 'menu' },
    hintDescription: 'Asks for a hint',
    offer: { easyBtn: 'easy', mediumBtn: 'medium', hardBtn: 'hard', expertBtn: 'expert', typeInBtn: 'type in a puzzle' },
    stop: 'stop hints', next: 'next puzzle', board: 'game board', firstCell: 'row 1, column 1: empty',
    cancel: 'Cancel', discard: "Don't save",
  },
};

// The values the page takes from the program: the kinds of cell and the modes as the state names them.
let facts;

// ---- The page, touched where the state says its controls are ----

let server, browser;

function address(query) {
  return `http://127.0.0.1:${server.address().port}/${query}`;
}

// A first visit on that screen: a context of its own, so nothing is kept from another test.
const inContext = (use) => inNewContext(browser, use);

async function openPhone(context, language, screen) {
  const page = await openPage(context, address(`?lang=${language}`),
    { width: screen.width, height: screen.height, scale: screen.scale, mobile: true });
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  return { page, errors };
}

async function state(page) {
  return page.evaluate(() => window.kwadrix.state());
}

function controlOf(shown, name) {
  const found = shown.controls.find((c) => c.name === name);
  assert.ok(found, `no control ${name}`);
  return found;
}

// The canvas's place on the page and its CSS pixels per layout pixel.
async function canvasBox(page) {
  return page.$eval('#client', (canvas) => {
    const box = canvas.getBoundingClientRect();
    return { left: box.left, top: box.top, zoom: box.width / window.kwadrix.layout.width };
  });
}

// The taps on the canvas, so that a test can say how many a thing took.
let taps = 0;

async function tapAt(page, place) {
  const { left, top, zoom } = await canvasBox(page);
  await page.touchscreen.tap(left + (place.left + place.width / 2) * zoom, top + (place.top + place.height / 2) * zoom);
  ++taps;
}

async function tapControl(page, name) {
  const c = controlOf(await state(page), name);
  assert.ok(c.visible, `${name} is not on show to be tapped`);
  await tapAt(page, c);
}

// Whatever the last event asked to be painted, painted.
async function painted(page) {
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
}

async function stateWhen(page, test, ...args) {
  await page.waitForFunction(test, { timeout: waitMs }, ...args).catch(() => {});
  await painted(page);
  return state(page);
}

const messageStarts = (page, start) =>
  stateWhen(page, (s) => window.kwadrix.state().message.startsWith(s), start);
const shownWhen = (page, name, shown) =>
  stateWhen(page, (n, v) => window.kwadrix.state().controls.find((c) => c.name === n).visible === v, name, shown);

// A cell of the board's lines (kind,digit,hint mark,previous a cell), by column and row from 1.
function cellAt(board, column, row) {
  const [kind, digit, mark] = board.split('\n')[row - 1].split(' ')[column - 1].split(',').map(Number);
  return { kind, digit, mark };
}
const allCells = (board) => board.trim().split('\n').flatMap((line) => line.split(' ').map((cell) => cell.split(',').map(Number)));

// A move the rules force from the givens alone: an empty cell beside two equal digits in a line,
// or between two, takes the other digit (three alike in a row are not allowed). An easy puzzle
// has one, so the hints go on from a board that still has its solution.
function forcedMove(shown) {
  const n = Math.sqrt(shown.cells.length), digitAt = (column, row) => {
    if (column < 1 || row < 1 || column > n || row > n) return undefined;
    const cell = cellAt(shown.board, column, row);
    return cell.kind === facts.cellKinds.empty ? undefined : cell.digit;
  };
  for (const cell of shown.cells) {
    if (digitAt(cell.column, cell.row) !== undefined) continue;
    for (const [dc, dr] of [[1, 0], [0, 1]]) {
      const at = (k) => digitAt(cell.column + k * dc, cell.row + k * dr);
      for (const [a, b] of [[1, 2], [-1, -2], [-1, 1]])
        if (at(a) !== undefined && at(a) === at(b)) return { cell, digit: 1 - at(a) };
    }
  }
  assert.fail('no move forced by the givens');
}

function firstEmptyCell(shown) {
  const cell = shown.cells.find((c) => cellAt(shown.board, c.column, c.row).kind === facts.cellKinds.empty);
  assert.ok(cell, 'an empty cell on the board');
  return cell;
}

// ---- Measures ----

// The targets on show: every control a finger may tap, as its exposed element lies over it. The
// board's cells are a grid of their own, and labels take no taps.
async function targets(page) {
  return page.evaluate(() => window.kwadrix.state().controls
    .filter((c) => c.visible && c.role !== 'board' && c.role !== 'label')
    .map((c) => {
      const element = document.getElementById(`access-${c.name}`);
      const box = element.getBoundingClientRect();
      return { name: c.name, hidden: element.hidden, left: box.left, top: box.top, right: box.right, bottom: box.bottom, width: box.width, height: box.height };
    }));
}

const outside = (box, screen) =>
  box.left < -0.5 || box.top < -0.5 || box.right > screen.width + 0.5 || box.bottom > screen.height + 0.5;
const overlap = (a, b) => a.left < b.right - 0.5 && b.left < a.right - 0.5 && a.top < b.bottom - 0.5 && b.top < a.bottom - 0.5;

// Each target a finger's size, on the screen and clear of the others (the start offer lies over
// the board, not over another target); the smallest side found.
function checkTargets(found, screen, what) {
  assert.ok(found.length > 0, `${what}: targets on show`);
  for (const t of found) {
    assert.equal(t.hidden, false, `${what}: ${t.name} is on show but its element is hidden`);
    assert.ok(t.width >= target && t.height >= target, `${what}: ${t.name} is ${t.width} x ${t.height}`);
    assert.ok(!outside(t, screen), `${what}: ${t.name} at ${t.left},${t.top} to ${t.right},${t.bottom} leaves the screen`);
  }
  for (const [i, a] of found.entries())
    for (const b of found.slice(i + 1)) assert.ok(!overlap(a, b), `${what}: ${a.name} covers ${b.name}`);
  return Math.min(...found.map((t) => Math.min(t.width, t.height)));
}

// The canvas and every exposed element that is laid out (controls, cells, rows) inside the screen.
async function checkInsideScreen(page, screen, what) {
  const boxes = await page.evaluate(() => [document.getElementById('client'), ...document.querySelectorAll('#access *')]
    .filter((element) => element.getClientRects().length > 0)
    .map((element) => {
      const box = element.getBoundingClientRect();
      return { what: element.id || element.getAttribute('role') || element.tagName, left: box.left, top: box.top, right: box.right, bottom: box.bottom };
    }));
  assert.ok(boxes.length > 1, `${what}: exposed elements`);
  const out = boxes.filter((box) => outside(box, screen)).map((box) => `${box.what} ${box.left},${box.top} to ${box.right},${box.bottom}`);
  assert.deepEqual(out, [], `${what}: outside the screen`);
}

// Records the glyphs the program draws on the window's canvas from now on (the draw calls pass
// through window.kwadrix.draw, in the canvas's own pixels).
async function recordGlyphs(page) {
  await page.evaluate(() => {
    const draw = window.kwadrix.draw, glyph = draw.glyph, client = window.kwadrix.facts.targets.client;
    window.drawnGlyphs = [];
    draw.glyph = (target, x, baseline, text, face, size, bold, rgb) => {
      if (target === client) window.drawnGlyphs.push({ x, baseline, text, face, size, bold });
      glyph(target, x, baseline, text, face, size, bold, rgb);
    };
  });
}

// The message line's glyphs as drawn since recording began, each place once (a repaint draws the
// same glyph there again), in reading order; their size in CSS pixels; and the place's.
async function messageGlyphs(page) {
  return page.evaluate(() => {
    // The screen's pixels per CSS pixel, as the program is given them: the canvas's own pixels
    // are these rounded to whole ones.
    const canvas = document.getElementById('client');
    const scale = devicePixelRatio * canvas.getBoundingClientRect().width / window.kwadrix.layout.width;
    const line = window.kwadrix.state().controls.find((c) => c.name === 'msglabel');
    const within = (g) => g.x >= line.left * scale - 1 && g.x < (line.left + line.width) * scale &&
      g.baseline > line.top * scale && g.baseline <= (line.top + line.height) * scale;
    const seen = new Map();
    for (const g of window.drawnGlyphs.filter(within)) seen.set(`${g.x},${g.baseline}`, g);
    const glyphs = [...seen.values()].sort((a, b) => a.baseline - b.baseline || a.x - b.x);
    // Where each glyph ends, in the font it was drawn in.
    const measure = document.createElement('canvas').getContext('2d');
    const right = Math.max(...glyphs.map((g) => {
      measure.font = `${g.bold ? 'bold ' : ''}${g.size}px "${g.face}"`;
      return g.x + measure.measureText(g.text).width;
    }));
    const element = document.getElementById('message').getBoundingClientRect();
    return {
      text: glyphs.map((g) => g.text).join(''), sizes: glyphs.map((g) => g.size / scale),
      lines: new Set(glyphs.map((g) => g.baseline)).size,
      rightEdge: right / scale, lineRight: line.left + line.width, elementHeight: element.height,
    };
  });
}

// The message's text drawn whole inside its place, every glyph at least the size asked for; the
// smallest size.
function checkMessage(drawn, message, what) {
  assert.ok(message.length > 0, `${what}: a message to measure`);
  assert.equal(drawn.text.replace(/\s/g, ''), message.replace(/\s/g, ''), `${what}: the message drawn whole in its place`);
  const smallest = Math.min(...drawn.sizes);
  assert.ok(smallest >= messagePixels, `${what}: message glyphs of ${smallest} CSS px`);
  assert.ok(drawn.rightEdge <= drawn.lineRight + 0.5, `${what}: the message runs to ${drawn.rightEdge}, its place ends at ${drawn.lineRight}`);
  assert.ok(drawn.elementHeight >= drawn.lines * messagePixels, `${what}: ${drawn.lines} lines in ${drawn.elementHeight} px`);
  return smallest;
}

// The sheet's rows on show (submenus closed are not), each brought into view as a finger scrolls
// it there: its box, and what its shortcut span shows.
async function sheetRows(page) {
  return page.evaluate(() => [...document.querySelectorAll('#sheet-rows button')]
    .filter((button) => button.getClientRects().length > 0)
    .map((button) => {
      button.scrollIntoView({ block: 'nearest' });
      const box = button.getBoundingClientRect(), keys = button.querySelector('.keys');
      const keysShown = keys && keys.getClientRects().length > 0 && getComputedStyle(keys).visibility !== 'hidden' ? keys.textContent : '';
      return { name: button.dataset.name, left: box.left, top: box.top, right: box.right, bottom: box.bottom, height: box.height, keys: keysShown };
    }));
}

async function tapSheetRow(page, name) {
  const box = await page.$eval(`#sheet-rows button[data-name="${name}"]`, (button) => {
    button.scrollIntoView({ block: 'nearest' });
    const b = button.getBoundingClientRect();
    return { x: b.left + b.width / 2, y: b.top + b.height / 2 };
  });
  await page.touchscreen.tap(box.x, box.y);
}

// The items that show a shortcut on the desktop's menus.
async function itemsWithShortcuts(page) {
  return page.evaluate(() => window.kwadrix.menus.bar.flatMap((menu) => menu.rows)
    .filter((row) => row.kind === 'item' && row.keys).map((row) => row.name));
}

function checkSheetRows(rows, screen, shortcuts, what) {
  assert.ok(rows.length > 0, `${what}: rows on show`);
  for (const row of rows) {
    assert.ok(row.height >= target, `${what}: ${row.name} is ${row.height} px tall`);
    assert.ok(!outside(row, screen), `${what}: ${row.name} at ${row.left},${row.top} to ${row.right},${row.bottom} leaves the screen`);
    if (shortcuts.includes(row.name)) assert.equal(row.keys, '', `${what}: ${row.name} shows its shortcut`);
  }
  return Math.min(...rows.map((row) => row.height));
}

// The dialog that is open: the box and each of its buttons on the screen, the buttons a finger's
// size; the shortest button.
async function checkDialog(page, screen, what) {
  await page.waitForFunction(() => document.getElementById('dialog').open, { timeout: waitMs });
  const [box, ...buttons] = await page.evaluate(() => [document.getElementById('dialog'), ...document.querySelectorAll('#dialog-buttons button')]
    .map((element) => {
      const b = element.getBoundingClientRect();
      return { what: element.textContent, left: b.left, top: b.top, right: b.right, bottom: b.bottom, width: b.width, height: b.height };
    }));
  assert.ok(buttons.length > 0, `${what}: buttons`);
  assert.ok(!outside(box, screen), `${what} at ${box.left},${box.top} to ${box.right},${box.bottom} leaves the screen`);
  for (const button of buttons) {
    assert.ok(!outside(button, screen), `${what}: ${button.what} leaves the screen`);
    assert.ok(button.height >= target && button.width >= target, `${what}: ${button.what} is ${button.width} x ${button.height}`);
  }
  return { buttons, shortest: Math.min(...buttons.map((b) => b.height)) };
}

async function tapDialogButton(page, button) {
  await page.touchscreen.tap((button.left + button.right) / 2, (button.top + button.bottom) / 2);
  await page.waitForFunction(() => !document.getElementById('dialog').open, { timeout: waitMs });
}

async function openSheet(page) {
  await tapControl(page, 'menuBtn');
  await page.waitForSelector('#sheet:not([hidden])', { timeout: waitMs });
}

// ---- The tests ----

before(async () => {
  server = await serveSite(path.resolve(site));
  browser = await launchChromium();
  const page = await openPage(browser, address('?lang=nl&offer=no'));
  facts = await page.evaluate(() => window.kwadrix.facts);
  await page.close();
  assertNoPolicyViolations();
});
// Whatever a test does, the page asks for nothing its policy refuses.
afterEach(assertNoPolicyViolations);
after(async () => {
  await browser?.close();
  server?.close();
});

describe('a finger\'s size', () => {
  for (const screen of screens) {
    for (const language of Object.keys(languages)) {
      const words = languages[language];
      test(`${screen.name}, ${screen.width} x ${screen.height} at ${screen.scale}, in ${language}: targets, board, message, sheet and dialogs fit a finger and the screen`, async (t) => {
        await inContext(async (context) => {
          const { page, errors } = await openPhone(context, language, screen);
          const figures = {};
          const layout = await page.evaluate(() => window.kwadrix.layout);
          assert.deepEqual(layout, { touch: true, width: screen.width, height: screen.height }, 'the touch layout fills the screen');
          assert.equal((await canvasBox(page)).zoom, 1, 'at zoom 1');

          // The start offer over the board, with the bar.
          let shown = await state(page);
          for (const name of Object.keys(words.offer)) assert.ok(controlOf(shown, name).visible, `the start offer's ${name}`);
          figures.target = checkTargets(await targets(page), screen, 'at the start offer');
          await checkInsideScreen(page, screen, 'at the start offer');
          const board = controlOf(shown, 'gamebox');
          assert.equal(board.width, board.height, 'the board is square');
          figures.board = Math.round((1000 * board.width) / screen.width) / 10;
          if (screen.portrait) assert.ok(board.width >= 0.92 * screen.width, `the board is ${board.width} of ${screen.width} px`);

          // A puzzle, and a hint: the message's text measured as the program draws it, the stop
          // offer measured with the rest.
          await recordGlyphs(page);
          await tapControl(page, 'easyBtn');
          shown = await messageStarts(page, words.newEasy);
          assert.equal(shown.message, words.newEasy);
          figures.message = checkMessage(await messageGlyphs(page), shown.message, 'the new puzzle\'s message');
          await recordGlyphs(page);
          await tapControl(page, 'hintBtn');
          shown = await shownWhen(page, 'stopBtn', true);
          assert.ok(shown.message.startsWith(words.hint), `a hint's message: ${shown.message}`);
          figures.message = Math.min(figures.message, checkMessage(await messageGlyphs(page), shown.message, 'a hint\'s message'));
          figures.target = Math.min(figures.target, checkTargets(await targets(page), screen, 'with the stop offer'));
          await checkInsideScreen(page, screen, 'with the stop offer');

          // The menu's sheet, and each submenu opened by a tap.
          const shortcuts = await itemsWithShortcuts(page);
          assert.ok(shortcuts.length > 0, 'the desktop\'s menus show shortcuts');
          await openSheet(page);
          const sheet = await page.$eval('#sheet-rows', (rows) => {
            const b = rows.getBoundingClientRect();
            return { left: b.left, top: b.top, right: b.right, bottom: b.bottom };
          });
          assert.ok(!outside(sheet, screen), `the sheet at ${JSON.stringify(sheet)} leaves the screen`);
          const rows = await sheetRows(page);
          figures.row = checkSheetRows(rows, screen, shortcuts, 'the sheet');
          const holders = ['newPuzzleMenu', 'sizeMenu'];
          for (const holder of holders) {
            assert.ok(rows.some((row) => row.name === holder), `the sheet holds ${holder}`);
            await tapSheetRow(page, holder);
            const opened = await sheetRows(page);
            const inside = opened.filter((row) => !rows.some((r) => r.name === row.name));
            assert.ok(inside.length > 0, `${holder} opens its rows`);
            figures.row = Math.min(figures.row, checkSheetRows(inside, screen, shortcuts, holder));
          }
          const named = (await sheetRows(page)).map((row) => row.name);
          for (const name of ['menuNewEasy', 'size4', 'size14', 'clearBtn', 'menuAbout', 'language-nl', 'language-en'])
            assert.ok(named.includes(name), `the sheet shows ${name}`);

          // The dialogs from the sheet: the About box, and the question before the changed game
          // goes (a hint is on the board), which Cancel answers.
          await tapSheetRow(page, 'menuAbout');
          const about = await checkDialog(page, screen, 'the About box');
          await tapDialogButton(page, about.buttons[0]);
          const game = (await state(page)).board;
          await openSheet(page);
          await tapSheetRow(page, 'newPuzzleMenu');
          await tapSheetRow(page, 'menuNewEasy');
          const question = await checkDialog(page, screen, 'the question before a new puzzle');
          assert.equal(question.buttons.length, 3, 'save, discard and cancel');
          const cancel = question.buttons.find((b) => b.what === words.cancel);
          assert.ok(cancel, `a button ${words.cancel}`);
          await tapDialogButton(page, cancel);
          assert.equal((await state(page)).board, game, 'Cancel keeps the game');
          figures.dialog = Math.min(about.shortest, question.shortest);
          assert.deepEqual(errors, []);
          t.diagnostic(`${screen.width} x ${screen.height} ${language}: smallest target ${figures.target} px, board ${figures.board} % of the width, ` +
            `message ${figures.message} px, sheet rows ${figures.row} px, dialog buttons ${figures.dialog} px`);
        });
      });
    }
  }
});

describe('a game by taps alone', () => {
  const cases = [{ language: 'nl', screen: screens[1] }, { language: 'en', screen: screens[0] }];
  for (const { language, screen } of cases) {
    const words = languages[language];
    test(`${language} on ${screen.width} x ${screen.height}: the start offer, a move, a hint stopped, an undo, hints to the end and the next puzzle`, async () => {
      await inContext(async (context) => {
        const { page, errors } = await openPhone(context, language, screen);
        assert.equal(await page.evaluate(() => localStorage.length), 0, 'a first visit: nothing kept');
        let shown = await state(page);
        for (const name of Object.keys(words.offer)) assert.ok(controlOf(shown, name).visible, `the start offer's ${name}`);

        taps = 0;
        await tapControl(page, 'easyBtn');
        shown = await messageStarts(page, words.newEasy);
        assert.equal(shown.message, words.newEasy);
        assert.ok(taps <= 2, `a new easy puzzle in ${taps} taps`);
        assert.equal(shown.mode, facts.modes.play);
        assert.ok(allCells(shown.board).some(([kind]) => kind === facts.cellKinds.given), 'givens on the board');
        for (const name of Object.keys(words.offer)) assert.equal(controlOf(shown, name).visible, false, `${name} gone`);

        // A move: a tap plays 0, a second 1.
        const move = forcedMove(shown);
        for (let digit = 0; digit <= move.digit; ++digit) await tapAt(page, move.cell);
        shown = await state(page);
        assert.deepEqual(cellAt(shown.board, move.cell.column, move.cell.row), { kind: facts.cellKinds.played, digit: move.digit, mark: 0 },
          `${move.digit + 1} taps on a cell play ${move.digit}`);

        // A hint, and the stop offer that takes its marks away.
        await tapControl(page, 'hintBtn');
        shown = await shownWhen(page, 'stopBtn', true);
        assert.equal(controlOf(shown, 'stopBtn').text, words.stop);
        const hinted = allCells(shown.board).filter(([kind]) => kind === facts.cellKinds.hint).length;
        assert.ok(hinted > 0, 'a hint on the board');
        assert.ok(allCells(shown.board).some(([, , mark]) => mark !== 0), 'its cells marked');
        await tapControl(page, 'stopBtn');
        shown = await shownWhen(page, 'stopBtn', false);
        assert.equal(controlOf(shown, 'stopBtn').visible, false, 'the stop offer goes');
        assert.ok(allCells(shown.board).every(([, , mark]) => mark === 0), 'the marks go');
        assert.equal(allCells(shown.board).filter(([kind]) => kind === facts.cellKinds.hint).length, hinted, 'the hint\'s cells stay');

        // Stopping the hints ends the chain of moves, as Escape does on the desktop: back takes
        // the move played after it.
        const before = shown.board, undone = firstEmptyCell(shown);
        await tapAt(page, undone);
        assert.equal(cellAt((await state(page)).board, undone.column, undone.row).kind, facts.cellKinds.played);
        await tapControl(page, 'BackBtn');
        shown = await state(page);
        assert.equal(shown.board, before, `${words.bar.BackBtn} undoes the move`);

        // Hints to the end, then the next puzzle of the same grade.
        for (let i = 0; i < 300 && !shown.message.startsWith(words.solved); ++i) {
          await tapControl(page, 'hintBtn');
          shown = await state(page);
        }
        assert.ok(shown.message.startsWith(words.solved), `solved by hints: ${shown.message}`);
        shown = await shownWhen(page, 'nextBtn', true);
        assert.equal(controlOf(shown, 'nextBtn').text, words.next);
        checkTargets(await targets(page), screen, 'with the next offer');
        const solved = shown.board;
        taps = 0;
        await tapControl(page, 'nextBtn');
        // The solved game is the player's until they let it go, as before any new puzzle: the
        // question first, a finger's size, and its discard deals the next one.
        const question = await checkDialog(page, screen, 'the question before the next puzzle');
        await tapDialogButton(page, question.buttons.find((b) => b.what === words.discard));
        shown = await stateWhen(page, (s) => window.kwadrix.state().message === s, words.newEasy);
        assert.equal(shown.message, words.newEasy, 'the next puzzle, of the same grade');
        assert.equal(taps, 1, 'one tap on the canvas, then the answer');
        assert.notEqual(shown.board, solved, 'a new puzzle');
        assert.equal(controlOf(shown, 'nextBtn').visible, false, 'the next offer goes');
        assert.deepEqual(errors, []);
      });
    });
  }
});

describe('screen readers in the touch layout', () => {

  for (const language of Object.keys(languages)) {
    const words = languages[language];
    test(`${language}: the bar, the board, the start offer and the live message line are named in the page's language; what the layout hides is absent`, async () => {
      await inContext(async (context) => {
        const { page, errors } = await openPhone(context, language, screens[2]);
        let tree = await accessibilityTree(page);
        const named = (role, name) => tree.find((node) => node.role === role && node.name === name);
        for (const [name, text] of Object.entries({ ...words.bar, ...words.offer })) assert.ok(named('button', text), `${name} as a button named ${text}`);
        assert.equal(named('button', words.bar.hintBtn).description, words.hintDescription);
        assert.equal(named('button', words.bar.newBtn).pressed, true, 'the new button is down');

        const grid = named('grid', words.board);
        assert.ok(grid, 'the board is a grid');
        const rows = tree.filter((node) => node.role === 'row' && inside(node, grid));
        const cells = tree.filter((node) => node.role === 'gridcell' && inside(node, grid));
        assert.equal(rows.length, 10);
        assert.equal(cells.length, 100);
        assert.equal(cells[0].name, words.firstCell);
        assert.equal(tree.filter((node) => node.role === 'status').length, 1, 'the message line is a status');
        assert.equal(await page.$eval('#message', (element) => element.getAttribute('aria-live')), 'polite');

        // Nothing the layout leaves to the sheet: the buttons, the pictures and the size list,
        // and the labels' texts (but where a button says the same).
        const hidden = (await state(page)).controls.filter((c) => !c.visible);
        assert.ok(['openBtn', 'saveBtn', 'sizebox'].every((name) => hidden.some((c) => c.name === name)), 'open, save and the size list hidden');
        for (const c of hidden.filter((c) => c.ariaRole === 'button')) assert.equal(named('button', c.text), undefined, `${c.name} (${c.text}) is in the tree`);
        assert.equal(tree.filter((node) => node.role === 'listbox' || node.role === 'option').length, 0, 'the size list is in the tree');
        for (const c of hidden.filter((c) => c.role === 'label'))
          assert.equal(tree.find((node) => node.role === 'StaticText' && node.name === c.text && !inside(node, named('button', c.text) ?? {})), undefined, `${c.name} (${c.text}) is in the tree`);

        // A puzzle and a hint: the offer gone from the tree, the stop offer in it, and the live
        // region reads the message line.
        await tapControl(page, 'easyBtn');
        await messageStarts(page, words.newEasy);
        await tapControl(page, 'hintBtn');
        const shown = await shownWhen(page, 'stopBtn', true);
        tree = await accessibilityTree(page);
        for (const text of Object.values(words.offer)) assert.equal(named('button', text), undefined, `${text} is still in the tree`);
        assert.ok(named('button', words.stop), 'the stop offer as a button');
        const status = tree.find((node) => node.role === 'status');
        assert.deepEqual(status.children.map((child) => child.name), [shown.message], 'the live region reads the message line');
        assert.deepEqual(errors, []);
      });
    });
  }
});
