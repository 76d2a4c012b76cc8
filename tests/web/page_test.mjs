// page_test.mjs: the browser edition as a person meets it, in headless Chromium on the built
// site: files opened through the browser's picker and saved as downloads, the game kept over a
// reload, shared links, a visit without a network, a new build published, the browser's language,
// a touch screen; and the page's Content-Security-Policy, which refuses nothing in any of them.
// kwadrix-script plays the same moves on the headless window for the files to compare with.
//
//   KWADRIX_WEB_SITE=build-web/site KWADRIX_SCRIPT=build/tests/scenario/kwadrix-script \
//     node --test tests/web/page_test.mjs
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, afterEach, before, describe, test } from 'node:test';

import { accessibilityTree, assertNoPolicyViolations, inNewContext, inside, launchChromium, newPage, openPage, policyViolations, serveSite } from './site.mjs';

const site = process.env.KWADRIX_WEB_SITE;
const scriptPlayer = process.env.KWADRIX_SCRIPT;
if (!site || !fs.existsSync(path.join(site, 'index.html')) || !scriptPlayer || !fs.existsSync(scriptPlayer))
  throw new Error('KWADRIX_WEB_SITE must name the built site and KWADRIX_SCRIPT kwadrix-script (ctest sets both)');

const waitMs = 30000;  // generous: the machine is shared

// One game for the files: givens in New mode, then moves in Play mode, in kwadrix-script's words,
// which the page plays with the mouse.
const moves = ['size 6', 'cell 1 1', 'cell 3 2', 'cell 3 2', 'cell 6 4', 'click play',
  'cell 2 1', 'cell 2 3', 'cell 2 3', 'cell 5 5'];
const savedName = 'mygame';

// A 6 x 6 puzzle in the text form that breaks no rule.
const puzzleText = '1....1\n.0..0.\n0.....\n.....0\n....1.\n..1...\n';

// The values the page takes from the program (kw_facts): the layout's measures, the modes and
// the kinds of cell as the state names them. The same for every page of the site.
let facts;

// The board's lines (kind,digit,hint,previous per cell) that a puzzle text gives: a digit is a
// given, a dot an empty cell.
function givenCells(text) {
  const { empty, given } = facts.cellKinds;
  return text.trim().split('\n')
    .map((line) => [...line].map((ch) => (ch === '.' ? `${empty},0,0,0` : `${given},${ch},0,0`)).join(' '))
    .join('\n') + '\n';
}

const temporaryFolders = [];
function temporaryFolder() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'kwadrix-web-'));
  temporaryFolders.push(folder);
  return folder;
}

// Plays script lines on the headless window in folder (where it saves) and returns its output.
function playScript(lines, folder) {
  return execFileSync(scriptPlayer, ['--dir', folder, '-'], { input: `${lines.join('\n')}\n`, encoding: 'utf8' });
}

// The cells a script's closing "board" printed: the lines after its three state lines.
function lastBoard(output) {
  const tail = output.slice(output.lastIndexOf('> board\n'));
  return `${tail.split('\n').slice(4).filter((line) => line !== '').join('\n')}\n`;
}

// ---- The page, driven with the mouse at the controls' places ----

async function state(page) {
  return page.evaluate(() => window.kwadrix.state());
}

// The canvas's place on the page and its layout pixels per CSS pixel, with the controls.
async function layout(page) {
  return page.evaluate(() => {
    const box = document.getElementById('client').getBoundingClientRect();
    return { left: box.left, top: box.top, zoom: box.width / window.kwadrix.layout.width, controls: window.kwadrix.state().controls };
  });
}

// A layout point as the page's CSS pixels.
async function pagePoint(page, x, y) {
  const { left, top, zoom } = await layout(page);
  return [left + (x + 0.5) * zoom, top + (y + 0.5) * zoom];
}

async function control(page, name) {
  const found = (await layout(page)).controls.find((c) => c.name === name || (c.role === 'button' && c.text === name));
  assert.ok(found, `no control ${name}`);
  return found;
}

// The centre of cell (column, row), counted from 1, in layout pixels.
async function cellPoint(page, column, row) {
  // Where the layout shows the cell, whatever the board's zoom.
  const cell = (await state(page)).cells.find((c) => c.column === column && c.row === row);
  return [Math.floor(cell.left + cell.width / 2), Math.floor(cell.top + cell.height / 2)];
}

async function clickAt(page, x, y) {
  await page.mouse.click(...(await pagePoint(page, x, y)));
}

async function clickControl(page, name) {
  const c = await control(page, name);
  await clickAt(page, c.left + Math.floor((c.width - 1) / 2), c.top + Math.floor((c.height - 1) / 2));
}

// One of kwadrix-script's lines played with the mouse.
async function playLine(page, line) {
  const [verb, a, b] = line.split(' ');
  if (verb === 'size') {
    const list = await control(page, 'sizebox');
    const row = (Number(a) - 4) / 2;  // the list's rows are the sizes from 4 up, two apart
    const height = facts.listRowHeight;
    await clickAt(page, list.left + Math.floor((list.width - 1) / 2), list.top + 1 + row * height + height / 2);
  } else if (verb === 'cell') {
    await clickAt(page, ...(await cellPoint(page, Number(a), Number(b))));
  } else if (verb === 'click') {
    await clickControl(page, a);
  } else {
    throw new Error(`no mouse for ${line}`);
  }
}

async function playLines(page, lines) {
  for (const line of lines) await playLine(page, line);
}

// The state once the message line shows message; the caller's assertions say what it shows else.
async function stateShowing(page, message) {
  await page.waitForFunction((m) => window.kwadrix.state().message === m, { timeout: waitMs }, message).catch(() => {});
  return state(page);
}

// The promise's value, or late once ms have passed.
async function within(promise, ms, late) {
  let timer;
  const timeout = new Promise((resolve) => { timer = setTimeout(resolve, ms, late); });
  try {
    return await Promise.race([promise, timeout]);
  } finally {
    clearTimeout(timer);
  }
}

async function reopen(page) {
  await page.reload();
  await page.waitForSelector('body[data-ready=true]', { timeout: waitMs });
}

// The page's uncaught errors from now on: a page that throws has crashed part of the way.
function errorsOf(page) {
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  return errors;
}

function siteAddress(server, rest) {
  return `http://127.0.0.1:${server.address().port}/${rest}`;
}

const dutch = '?lang=nl&zoom=1&offer=no';

// ---- The tests ----

let server, browser;
before(async () => {
  server = await serveSite(path.resolve(site));
  browser = await launchChromium();
  const page = await openPage(browser, siteAddress(server, dutch));
  facts = await page.evaluate(() => window.kwadrix.facts);
  await page.close();
  assertNoPolicyViolations();
});
// Whatever a test does, the page asks for nothing its policy refuses.
afterEach(assertNoPolicyViolations);
const play = () => facts.modes.play;
after(async () => {
  await browser?.close();
  server?.close();
  for (const folder of temporaryFolders) fs.rmSync(folder, { recursive: true, force: true });
});

// Each test in a context of its own: its own storage, downloads and service worker.
const inContext = (use) => inNewContext(browser, use);

describe('files', () => {
  // The file kwadrix-script saved after the moves, and its board.
  let scripted;
  before(() => {
    const folder = temporaryFolder();
    const output = playScript([...moves, `save ${savedName}`, 'board'], folder);
    scripted = { file: path.join(folder, `BIN_${savedName}`), board: lastBoard(output) };
    fs.writeFileSync(path.join(folder, 'puzzle.txt'), puzzleText);
    fs.writeFileSync(path.join(folder, 'broken.txt'), '1.0.\n..x\n');
    fs.writeFileSync(path.join(folder, 'threes.txt'), '000...\n......\n......\n......\n......\n......\n');
    fs.writeFileSync(path.join(folder, 'BIN_cut'), fs.readFileSync(scripted.file).subarray(0, 40));
    fs.writeFileSync(path.join(folder, 'huge.txt'), Buffer.alloc(10 << 20, '.'));
  });

  test('the open button takes a game file and a puzzle in the text form through the browser\'s picker', async () => {
    const folder = path.dirname(scripted.file);
    const puzzleCells = givenCells(puzzleText);
    // In order, on one page: a file that is refused, or a cancelled picker, replaces nothing.
    const cases = [
      { file: `BIN_${savedName}`, message: 'Puzzel geopend', caption: `Kwadrix: ${savedName}`, mode: 'play', board: scripted.board },
      { file: 'puzzle.txt', message: 'Puzzel ingevoerd', caption: 'Kwadrix: puzzle.txt', mode: 'play', board: puzzleCells },
      { file: 'broken.txt', message: 'Geen puzzel: regel 2', caption: 'Kwadrix: broken.txt', mode: 'play', board: puzzleCells },
      { file: 'threes.txt', message: 'fout in rij 1: 000 gevonden', caption: 'Kwadrix: threes.txt', mode: 'play', board: puzzleCells },
      { file: 'BIN_cut', message: 'Data fout.', caption: 'Kwadrix: cut', mode: 'play', board: puzzleCells },
      { file: null, message: 'Openen afgebroken', mode: 'play', board: puzzleCells },
    ];
    await inContext(async (context) => {
      const page = await openPage(context, siteAddress(server, dutch));
      const errors = errorsOf(page);
      for (const c of cases) {
        const [chooser] = await Promise.all([page.waitForFileChooser({ timeout: waitMs }), clickControl(page, 'openBtn')]);
        if (c.file) await chooser.accept([path.join(folder, c.file)]);
        else await chooser.cancel();
        const shown = await stateShowing(page, c.message);
        const what = `opening ${c.file ?? 'nothing'}`;
        assert.equal(shown.message, c.message, what);
        if (c.caption) assert.equal(shown.caption, c.caption, what);
        assert.equal(shown.mode, facts.modes[c.mode], what);
        assert.equal(shown.board, c.board, what);
      }
      // Too large to be a puzzle: the message line's refusal, and a box that says why.
      const [chooser] = await Promise.all([page.waitForFileChooser({ timeout: waitMs }), clickControl(page, 'openBtn')]);
      await chooser.accept([path.join(folder, 'huge.txt')]);
      const shown = await stateShowing(page, 'Onbekende bestandsnaam');
      assert.equal(shown.caption, 'Kwadrix: huge.txt');
      assert.equal(shown.board, puzzleCells, 'the game stays');
      await page.waitForFunction(() => document.getElementById('dialog').open, { timeout: waitMs });
      assert.match(await page.$eval('#dialog-text', (e) => e.textContent), /^huge\.txt is groter dan een puzzel kan zijn/);
      await page.keyboard.press('Escape');
      assert.deepEqual(errors, []);
    });
  });

  test('save downloads, byte for byte, the file the desktop saves for the same moves', async () => {
    const downloads = temporaryFolder();
    await inContext(async (context) => {
      const cdp = await browser.target().createCDPSession();
      try {
        await cdp.send('Browser.setDownloadBehavior',
          { behavior: 'allow', downloadPath: downloads, browserContextId: context.id, eventsEnabled: true });
        const finished = new Promise((resolve) => cdp.on('Browser.downloadProgress', (event) => {
          if (event.state !== 'inProgress') resolve(event.state);
        }));
        const page = await openPage(context, siteAddress(server, dutch));
        await playLines(page, moves);
        assert.equal((await state(page)).mode, play());

        // Cancelled first: no file, and the game is not called saved.
        await clickControl(page, 'saveBtn');
        await page.waitForSelector('#dialog[open] #dialog-name', { visible: true, timeout: waitMs });
        await page.type('#dialog-name', 'never');
        await page.click('#dialog-buttons ::-p-text(Annuleren)');
        assert.equal((await stateShowing(page, 'Opslag afgebroken.')).message, 'Opslag afgebroken.');

        await clickControl(page, 'saveBtn');
        await page.waitForSelector('#dialog[open] #dialog-name', { visible: true, timeout: waitMs });
        await page.type('#dialog-name', savedName);
        await page.keyboard.press('Enter');
        const shown = await stateShowing(page, 'puzzel opgeslagen');
        assert.equal(shown.message, 'puzzel opgeslagen');
        assert.equal(shown.caption, `Kwadrix: ${savedName}`);
        assert.equal(await within(finished, waitMs, 'no download'), 'completed');
      } finally {
        await cdp.detach();
      }
    });
    assert.deepEqual(fs.readdirSync(downloads), [`BIN_${savedName}`]);
    assert.deepEqual(fs.readFileSync(path.join(downloads, `BIN_${savedName}`)), fs.readFileSync(scripted.file));
  });
});

describe('the game kept in the browser', () => {
  test('a reload brings back the game in Play mode, its chain of moves and the ring included', async () => {
    await inContext(async (context) => {
      const page = await openPage(context, siteAddress(server, dutch));
      await playLines(page, moves.slice(0, -1));
      const beforeLast = await state(page);
      await playLine(page, moves.at(-1));
      const played = await state(page);
      await reopen(page);
      const restored = await state(page);
      assert.equal(restored.mode, play());
      assert.equal(restored.playDown, true);
      assert.equal(restored.board, played.board);
      assert.match(played.board, new RegExp(`(^| )${facts.cellKinds.played},[01],0,\\d+`), 'the moves were played');
      assert.notEqual(played.last, 0, 'a chain to keep');
      assert.equal(restored.last, played.last, 'the chain\'s head');
      assert.equal(restored.ring, played.ring, 'the ring');
      // Undo goes on where the chain left off, as if there had been no reload.
      await clickControl(page, 'BackBtn');
      const undone = await state(page);
      assert.equal(undone.board, beforeLast.board);
      assert.equal(undone.last, beforeLast.last);
      assert.equal(undone.ring, beforeLast.ring);
    });
  });

  test('a game the browser cannot keep is said so once, and the game kept before stays', async () => {
    const notKept = 'De browser bewaart dit spel niet: sla het op met save';
    await inContext(async (context) => {
      const page = await openPage(context, siteAddress(server, dutch));
      await playLines(page, moves);
      const keptBefore = await page.evaluate(() => localStorage.getItem('kwadrix.game'));
      assert.ok(keptBefore, 'a game was kept');
      await page.evaluate(() => {
        const setItem = Storage.prototype.setItem;
        Storage.prototype.setItem = function (key, value) {
          if (key === 'kwadrix.game') throw new DOMException('no room', 'QuotaExceededError');
          return setItem.call(this, key, value);
        };
      });
      await clickAt(page, ...(await cellPoint(page, 6, 6)));
      assert.equal((await state(page)).message, notKept);
      await clickAt(page, ...(await cellPoint(page, 6, 6)));  // the next move has its own message
      assert.notEqual((await state(page)).message, notKept);
      assert.equal(await page.evaluate(() => localStorage.getItem('kwadrix.game')), keptBefore);
    });
  });

  test('a failed open leaves the kept game and its name', async () => {
    await inContext(async (context) => {
      const page = await openPage(context, siteAddress(server, `${dutch}#${encodeURIComponent(puzzleText)}`));
      const [chooser] = await Promise.all([page.waitForFileChooser({ timeout: waitMs }), clickControl(page, 'openBtn')]);
      await chooser.cancel();
      assert.equal((await stateShowing(page, 'Openen afgebroken')).caption, 'Kwadrix: ', 'the caption names no puzzle');
      await clickAt(page, ...(await cellPoint(page, 2, 1)));  // a move after it: the game is kept again
      const played = await state(page);
      const kept = JSON.parse(await page.evaluate(() => localStorage.getItem('kwadrix.game')));
      assert.equal(kept.name, 'gedeelde puzzel');
      await reopen(page);
      const restored = await state(page);
      assert.equal(restored.board, played.board);
      assert.equal(restored.caption, 'Kwadrix: gedeelde puzzel');
    });
  });

  test('a damaged kept game is kept aside, said so, and leaves a page that starts and plays', async () => {
    const kept = [
      ['not JSON', '{"name":'],
      ['no bytes', '{"name":"x"}'],
      ['bytes not in base64', '{"name":"x","bytes":"%%%"}'],
      ['bytes of no game', '{"name":"x","bytes":"AAAA"}'],
    ];
    await inContext(async (context) => {
      const page = await openPage(context, siteAddress(server, dutch));
      const errors = errorsOf(page);
      for (const [what, value] of kept) {
        await page.evaluate((v) => localStorage.setItem('kwadrix.game', v), value);
        await page.reload();
        await page.waitForSelector('body[data-ready=true]', { timeout: waitMs }).catch(() => {});
        assert.equal(await page.$eval('body', (body) => body.dataset.ready), 'true', `${what}: the page did not start`);
        const before = await state(page);
        assert.equal(before.mode, facts.modes.new, what);
        assert.equal(before.message, 'Het bewaarde spel kon niet worden teruggezet; het is apart gelegd', what);
        assert.equal(before.caption, 'Kwadrix: ', what);
        assert.equal(await page.evaluate(() => localStorage.getItem('kwadrix.game.unreadable')), value, `${what}: kept aside`);
        await clickAt(page, ...(await cellPoint(page, 1, 1)));
        assert.notEqual((await state(page)).board, before.board, `${what}: a press changed nothing`);
      }
      assert.deepEqual(errors, []);
    });
  });
});

describe('shared links', () => {
  test('a link enters its puzzle in Play mode; a reload keeps the moves played on it', async () => {
    await inContext(async (context) => {
      const page = await openPage(context, siteAddress(server, `${dutch}#${encodeURIComponent(puzzleText)}`));
      const entered = await state(page);
      assert.equal(entered.message, 'Puzzel ingevoerd');
      assert.equal(entered.caption, 'Kwadrix: gedeelde puzzel');
      assert.equal(entered.mode, play());
      assert.equal(entered.board, givenCells(puzzleText));
      assert.equal(await page.evaluate(() => location.hash), '', 'the link is taken off the address, so a reload does not enter it again');

      await clickAt(page, ...(await cellPoint(page, 2, 1)));
      const played = await state(page);
      assert.notEqual(played.board, entered.board);
      await reopen(page);
      const restored = await state(page);
      assert.equal(restored.board, played.board);
      assert.equal(restored.caption, 'Kwadrix: gedeelde puzzel');
      assert.equal(restored.mode, play());
    });
  });

  test('a link of a text as Notepad writes it, and one as long as a link is read, enter their puzzle', async () => {
    const longest = encodeURIComponent(`${puzzleText}# `);
    const links = [
      ['a byte order mark and CRLF line ends', encodeURIComponent(`\uFEFF${puzzleText.replaceAll('\n', '\r\n')}`)],
      ['as long as a link is read', longest + 'x'.repeat(facts.maxLinkFragment - longest.length)],
    ];
    await inContext(async (context) => {
      for (const [what, fragment] of links) {
        const page = await openPage(context, siteAddress(server, `${dutch}#${fragment}`));
        const entered = await state(page);
        assert.equal(entered.message, 'Puzzel ingevoerd', what);
        assert.equal(entered.board, givenCells(puzzleText), what);
        await page.close();
      }
    });
  });

  test('a link that holds no playable puzzle says why and leaves the kept game', async () => {
    const links = [
      ['not the text form', encodeURIComponent('1.0.\n..x'), 'Geen puzzel: regel 2'],
      ['breaks a rule', encodeURIComponent('000...\n......\n......\n......\n......\n......'), 'fout in rij 1: 000 gevonden'],
      ['escapes that do not decode', '%E0%A4%A', 'Geen puzzel: regel 1, kolom 1'],
      // Read, it would be refused at its seventh line; refused unread, it holds no row at all.
      ['longer than a link is read', encodeURIComponent(puzzleText) + 'x'.repeat(facts.maxLinkFragment), 'Geen puzzel: regel 1'],
    ];
    await inContext(async (context) => {
      const page = await openPage(context, siteAddress(server, `${dutch}#${encodeURIComponent(puzzleText)}`));
      const errors = errorsOf(page);
      await clickAt(page, ...(await cellPoint(page, 2, 1)));
      const kept = await state(page);
      for (const [what, fragment, message] of links) {
        await page.goto('about:blank');
        await page.goto(siteAddress(server, `${dutch}#${fragment}`));
        await page.waitForSelector('body[data-ready=true]', { timeout: waitMs });
        const shown = await state(page);
        assert.equal(shown.message, message, what);
        assert.equal(shown.mode, play(), what);
        assert.equal(shown.board, kept.board, what);
        assert.equal(await page.evaluate(() => location.hash), '', what);
      }
      assert.deepEqual(errors, []);
    });
  });
});

describe('questions before a game is lost', () => {
  // The dialog's buttons in their order: Save, Discard, Cancel.
  async function answerQuestion(page, button) {
    await page.waitForSelector('#dialog[open]', { timeout: waitMs });
    const question = await page.$eval('#dialog-text', (element) => element.textContent);
    await page.click(`#dialog-buttons button:nth-child(${button})`);
    return question;
  }
  const otherPuzzle = '0....0\n.1..1.\n1.....\n.....1\n....0.\n..0...\n';

  test('a link on a changed game asks first, also after a reload: Cancel keeps it, Discard enters the puzzle', async () => {
    await inContext(async (context) => {
      const page = await openPage(context, siteAddress(server, `${dutch}#${encodeURIComponent(puzzleText)}`));
      await clickAt(page, ...(await cellPoint(page, 2, 1)));
      await reopen(page);  // the changed game comes back as changed
      const changed = await state(page);
      await page.evaluate((fragment) => { location.hash = fragment; }, encodeURIComponent(otherPuzzle));
      assert.equal(await answerQuestion(page, 3), 'De puzzel is gewijzigd en niet opgeslagen. Wijzigingen opslaan?');
      assert.equal((await state(page)).board, changed.board);
      await page.evaluate((fragment) => { location.hash = fragment; }, encodeURIComponent(otherPuzzle));
      await answerQuestion(page, 2);
      const entered = await stateShowing(page, 'Puzzel ingevoerd');
      assert.equal(entered.board, givenCells(otherPuzzle));
      // Nothing changed since: the next link asks nothing.
      await page.evaluate((fragment) => { location.hash = fragment; }, encodeURIComponent(puzzleText));
      assert.equal((await stateShowing(page, 'Puzzel ingevoerd')).board, givenCells(puzzleText));
      assert.equal(await page.$eval('#dialog', (dialog) => dialog.open), false);
    });
  });
});

describe('background work', () => {
  test('a worker that cannot start ends the busy cursor with a message, and the page plays on', async () => {
    await inContext(async (context) => {
      // Every worker, the one made waiting at start too, on a script that is not there.
      const page = await newPage(context);
      await page.evaluateOnNewDocument(() => {
        const RealWorker = window.Worker;
        window.Worker = function () { return new RealWorker('no-such-worker.js'); };
      });
      await page.goto(siteAddress(server, dutch));
      await page.waitForSelector('body[data-ready=true]', { timeout: waitMs });
      await page.evaluate(() => window.kwadrix.menu(window.kwadrix.itemNamed('menuNewEasy')));
      const shown = await stateShowing(page, 'Rekenen lukte niet; probeer het opnieuw');
      assert.equal(shown.message, 'Rekenen lukte niet; probeer het opnieuw');
      assert.equal(await page.$eval('#client', (canvas) => canvas.getAttribute('aria-busy')), 'false');
      assert.equal(shown.mode, facts.modes.new);
      await clickAt(page, ...(await cellPoint(page, 1, 1)));
      assert.notEqual((await state(page)).board, shown.board);
    });
  });
});

describe('without a network', () => {
  test('after one visit the page starts, plays and makes new puzzles offline', async () => {
    // A server of its own, shut halfway: nothing can come from it after that.
    const ownServer = await serveSite(path.resolve(site));
    try {
      await inContext(async (context) => {
        const page = await openPage(context, siteAddress(ownServer, dutch));
        const errors = errorsOf(page);
        await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: waitMs });
        ownServer.closeAllConnections();
        await new Promise((resolve) => ownServer.close(resolve));
        await page.setOfflineMode(true);

        await reopen(page);
        const before = await state(page);
        await clickAt(page, ...(await cellPoint(page, 3, 4)));
        const pressed = await state(page);
        assert.notEqual(pressed.board, before.board, 'a press changed nothing');
        assert.match(pressed.board.split('\n')[3], new RegExp(`^(\\S+ ){2}${facts.cellKinds.given},0,0,0 `), 'the press is a given 0 in column 3, row 4');

        // New puzzles come from a worker, which needs its own files from the cache.
        await page.click('#menubar button[data-name=gameMenu]');
        await page.hover('#menubar .menu button[data-name=newPuzzleMenu]');
        await page.click('#menubar .menu button[data-name=menuNewEasy]');
        await page.waitForFunction((mode) => window.kwadrix.state().mode === mode, { timeout: 120000 }, play()).catch(() => {});
        const made = await state(page);
        assert.equal(made.mode, play(), 'no new puzzle came');
        assert.match(made.message, /^Nieuwe puzzel: makkelijk/);
        assert.match(made.board, new RegExp(`${facts.cellKinds.given},[01],0,0`), 'the new puzzle has givens');
        assert.deepEqual(errors, []);
      });
    } finally {
      ownServer.close();
    }
  });
});

describe('a new build published', () => {
  // A copy of the site whose program's script, the page's copy of it and kwadrix.js alike, names
  // the build it belongs to, and whose page's policy names that script, as a new build's does;
  // version, if given, stands in the service worker's place, as a new build's own does.
  function build(name, version) {
    const folder = temporaryFolder();
    fs.cpSync(site, folder, { recursive: true });
    const program = fs.readFileSync(path.join(site, 'kwadrix.js'), 'utf8');
    const named = `${program}\nself.kwadrixTestBuild = '${name}';\n`;
    // The script element's text starts on the line after its tag.
    const hash = (script) => `'sha256-${crypto.createHash('sha256').update(`\n${script}`).digest('base64')}'`;
    const page = fs.readFileSync(path.join(site, 'index.html'), 'utf8');
    assert.equal(page.split(program).length, 2, 'the page holds the program\'s script once');
    assert.equal(page.split(hash(program)).length, 2, 'the page\'s policy names the program\'s script once');
    fs.writeFileSync(path.join(folder, 'index.html'), page.replace(program, () => named).replace(hash(program), () => hash(named)));
    if (fs.existsSync(path.join(site, 'kwadrix.js'))) fs.writeFileSync(path.join(folder, 'kwadrix.js'), named);
    if (version) {
      const worker = fs.readFileSync(path.join(site, 'sw.js'), 'utf8');
      assert.match(worker, /const version = '[^']+'/);
      fs.writeFileSync(path.join(folder, 'sw.js'), worker.replace(/const version = '[^']+'/, `const version = '${version}'`));
    }
    return folder;
  }

  const pageBuild = (page) => page.evaluate(() => self.kwadrixTestBuild);

  // The build of a worker once its program is in; null when the worker is not there to answer
  // (ended by newer work while the driver still lists it, its scope already gone).
  async function buildOf(worker) {
    try {
      return await worker.evaluate(() => new Promise((resolve) => {
        const look = () => (self.createKwadrix ? resolve(self.kwadrixTestBuild) : setTimeout(look, 20));
        look();
      }));
    } catch (error) {
      return null;
    }
  }

  // The build of each of the page's workers, once the driver has them all and each answers.
  async function workerBuilds(page) {
    const live = () => page.evaluate(() => [window.kwadrix.spare, window.kwadrix.worker].filter(Boolean).length);
    for (const start = Date.now(); ; await new Promise((resolve) => setTimeout(resolve, 50))) {
      assert.ok(Date.now() - start < waitMs, 'the page\'s workers do not show');
      const workers = page.workers();
      if (workers.length !== await live()) continue;
      const builds = await Promise.all(workers.map(buildOf));
      if (!builds.includes(null)) return builds;
    }
  }

  // A new puzzle made in a worker, and the builds of the page's workers after it.
  async function newPuzzle(page) {
    const before = (await state(page)).board;
    await page.evaluate(() => window.kwadrix.menu(window.kwadrix.itemNamed('menuNewEasy')));
    await page.waitForFunction((mode, board) => {
      const now = window.kwadrix.state();
      return now.mode === mode && now.board !== board;
    }, { timeout: 120000 }, play(), before).catch(() => {});
    const made = await state(page);
    assert.equal(made.mode, play(), 'no new puzzle came');
    assert.match(made.message, /^Nieuwe puzzel: makkelijk/);
    return workerBuilds(page);
  }

  test('reaches the second start past the host\'s cache, and an open page and its workers keep to theirs', async () => {
    // A host that lets browsers keep every file ten minutes, as common static hosts do.
    const builds = { A: build('A'), B: build('B', 'second-build') };
    let published = builds.A;
    const ownServer = await serveSite(() => published, { 'Cache-Control': 'max-age=600' });
    try {
      await inContext(async (context) => {
        const first = await openPage(context, siteAddress(ownServer, dutch));
        await first.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: waitMs });
        assert.equal(await pageBuild(first), 'A');

        // The first start after B is published is A's, from the service worker, which meanwhile
        // takes B in.
        published = builds.B;
        await first.evaluateOnNewDocument(() => navigator.serviceWorker.addEventListener('controllerchange', () => {
          window.newServiceWorker = true;
        }));
        await reopen(first);
        const errors = errorsOf(first);
        assert.equal(await pageBuild(first), 'A');
        await first.waitForFunction(() => window.newServiceWorker === true, { timeout: waitMs });

        // That page, open across the update, makes new puzzles with its own build only; the
        // second puzzle's worker was started after the update.
        for (const puzzle of [1, 2])
          assert.deepEqual(new Set(await newPuzzle(first)), new Set(['A']), `puzzle ${puzzle}`);

        const second = await openPage(context, siteAddress(ownServer, dutch));
        assert.equal(await pageBuild(second), 'B', 'the second start after B is published is not B');
        assert.deepEqual(new Set(await newPuzzle(second)), new Set(['B']));
        assert.deepEqual(errors, []);
      });
    } finally {
      ownServer.close();
    }
  });
});

describe('language', () => {
  // The browser's languages in order, then English; ?lang= before them all.
  const cases = [
    { acceptLang: 'en-US,en', query: '', language: 'en', menus: ['Game', 'Help'], buttons: { newBtn: 'new', BackBtn: 'back' } },
    { acceptLang: 'en-US,en', query: '?lang=nl', language: 'nl', menus: ['Spel', 'Help'], buttons: { newBtn: 'nieuw', BackBtn: 'terug' } },
    { acceptLang: 'nl-NL,nl', query: '', language: 'nl', menus: ['Spel', 'Help'], buttons: { newBtn: 'nieuw', BackBtn: 'terug' } },
    { acceptLang: 'fr-FR,nl', query: '', language: 'nl', menus: ['Spel', 'Help'], buttons: { newBtn: 'nieuw', BackBtn: 'terug' } },
    { acceptLang: 'fr-FR,de', query: '', language: 'en', menus: ['Game', 'Help'], buttons: { newBtn: 'new', BackBtn: 'back' } },
  ];
  for (const acceptLang of new Set(cases.map((c) => c.acceptLang))) {
    test(`a browser that accepts ${acceptLang}`, async () => {
      const ownBrowser = await launchChromium({ flags: [`--accept-lang=${acceptLang}`] });
      try {
        for (const c of cases.filter((row) => row.acceptLang === acceptLang)) {
          const page = await openPage(ownBrowser, siteAddress(server, c.query));
          const what = `${acceptLang} ${c.query}`;
          assert.equal(await page.evaluate(() => document.documentElement.lang), c.language, what);
          assert.deepEqual(await page.$$eval('#menubar > button', (buttons) => buttons.map((b) => b.textContent)), c.menus, what);
          const { controls } = await layout(page);
          for (const [name, text] of Object.entries(c.buttons))
            assert.equal(controls.find((control) => control.name === name).text, text, `${what}: ${name}`);
          await page.close();
        }
      } finally {
        await ownBrowser.close();
      }
    });
  }
});

describe('touch', () => {
  test('on a phone a long press opens the sheet and a short tap presses a cell', async () => {
    await inContext(async (context) => {
      // A phone's screen: the touch layout at zoom 1, a touch's place is the layout's.
      const page = await openPage(context, siteAddress(server, '?lang=nl&offer=no'), { width: 412, height: 780, scale: 2.625, mobile: true });
      const errors = errorsOf(page);
      const cdp = await page.createCDPSession();
      const touch = async ([x, y], holdMs) => {
        await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
        if (holdMs) await new Promise((resolve) => setTimeout(resolve, holdMs));
        await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
      };
      assert.equal((await layout(page)).zoom, 1, 'the touch layout fills the phone at zoom 1');
      const before = await state(page);

      // Below the message, where the sheet opens under the finger: lifting it neither closes the
      // sheet nor chooses from it.
      const message = await control(page, 'msglabel');
      await touch(await pagePoint(page, 40, message.top + message.height + 20), 800);
      await page.waitForSelector('#sheet:not([hidden])', { timeout: waitMs }).catch(() => {});
      await new Promise((resolve) => setTimeout(resolve, 300));  // time for a stray click
      assert.equal(await page.$eval('#sheet', (sheet) => sheet.hidden), false, 'the sheet is open after the finger is lifted');
      const items = await page.$$eval('#sheet button', (buttons) => buttons.map((b) => b.dataset.name));
      for (const name of ['menuNewEasy', 'menuNewMedium', 'menuNewHard', 'menuNewExpert', 'menuNewAgain', 'size4', 'clearBtn'])
        assert.ok(items.includes(name), `the sheet has ${name}`);
      const held = await state(page);
      assert.equal(held.board, before.board, 'a long press presses nothing');
      assert.equal(held.message, before.message, 'a long press chooses nothing');
      // A tap on the shade above the sheet closes it, and presses nothing.
      await page.touchscreen.tap(200, 20);
      await page.waitForSelector('#sheet[hidden]', { timeout: waitMs, state: 'hidden' }).catch(() => {});
      assert.equal(await page.$eval('#sheet', (sheet) => sheet.hidden), true, 'a tap beside the sheet closes it');
      assert.equal((await state(page)).board, before.board);

      await touch(await pagePoint(page, ...(await cellPoint(page, 2, 3))), 0);
      await page.waitForFunction((board) => window.kwadrix.state().board !== board, { timeout: waitMs }, before.board).catch(() => {});
      const tapped = (await state(page)).board.split('\n');
      assert.equal(tapped[2].split(' ')[1], `${facts.cellKinds.given},0,0,0`, 'one press: a given 0 in column 2, row 3');
      assert.deepEqual(tapped.filter((line, row) => row !== 2), before.board.split('\n').filter((line, row) => row !== 2));
      assert.deepEqual(errors, []);
    });
  });

  test('a screen loads only the pictures its scale shows, read as the browser decodes them, their key colour clear', async () => {
    // The window at a fixed zoom on screens of 1 and 3 pixels a CSS pixel, and fitted to a phone.
    const cases = [
      { query: dutch, view: {}, set: '' },
      { query: '?lang=nl', view: { width: 1000, height: 700, scale: 1.5, mobile: true }, set: '@2x' },
      { query: dutch, view: { scale: 3 }, set: '@3x' },
      // A phone upright: the touch layout, which shows the hint picture larger and no logo.
      { query: '?lang=nl', view: { width: 412, height: 780, scale: 2.625, mobile: true }, set: '@3x', only: ['hint'] },
    ];
    for (const c of cases) {
      await inContext(async (context) => {
        const page = await openPage(context, siteAddress(server, c.query), c.view);
        // The page's own requests: its service worker later fetches every file for its copy.
        const pictures = await page.evaluate(async () => {
          await window.kwadrix.loadPictures();
          return performance.getEntriesByType('resource').map((entry) => new URL(entry.name).pathname)
            .filter((file) => file.endsWith('.bmp'));
        });
        assert.deepEqual([...new Set(pictures)].sort(), (c.only || ['hint', 'logo']).map((p) => `/pictures/${p}${c.set}.bmp`), `${JSON.stringify(c.view)}`);
      });
    }

    await inContext(async (context) => {
      const page = await openPage(context, siteAddress(server, dutch));
      // Pixels that differ from the browser's decoding, transparent ones aside (a canvas keeps
      // no colour under them); and the pixels made transparent that do not have the key colour.
      const faults = await page.evaluate(async () => {
        const found = [];
        for (const file of ['logo', 'logo@2x', 'logo@3x', 'hint', 'hint@2x', 'hint@3x']) {
          const url = `pictures/${file}.bmp`;
          const image = await createImageBitmap(await (await fetch(url)).blob());
          const decoder = document.createElement('canvas');
          decoder.width = image.width;
          decoder.height = image.height;
          decoder.getContext('2d').drawImage(image, 0, 0);
          const want = decoder.getContext('2d').getImageData(0, 0, image.width, image.height).data;
          const read = await window.kwadrix.readPicture(url);
          if (read.width !== image.width || read.height !== image.height) {
            found.push(`${file}: ${read.width} x ${read.height} for ${image.width} x ${image.height}`);
            continue;
          }
          const got = read.getContext('2d').getImageData(0, 0, read.width, read.height).data;
          const key = (image.height - 1) * image.width * 4;  // the bottom-left pixel
          let wrong = 0, clear = 0;
          for (let i = 0; i < got.length; i += 4) {
            const keyed = want[i] === want[key] && want[i + 1] === want[key + 1] && want[i + 2] === want[key + 2];
            if (keyed) ++clear;
            if (got[i + 3] !== (keyed ? 0 : 255)) ++wrong;
            else if (!keyed && (got[i] !== want[i] || got[i + 1] !== want[i + 1] || got[i + 2] !== want[i + 2])) ++wrong;
          }
          if (wrong > 0 || clear === 0) found.push(`${file}: ${wrong} pixels differ, ${clear} clear`);
        }
        return found;
      });
      assert.deepEqual(faults, []);
    });
  });
});

describe('the page\'s Content-Security-Policy', () => {
  // The site also served from another origin, for what would come from elsewhere; the policy is
  // the page's own <meta>, as neither server sends one.
  test('refuses and reports what the page did not bring, and the window plays on', async () => {
    const elsewhere = await serveSite(path.resolve(site));
    const other = `http://127.0.0.1:${elsewhere.address().port}`;
    // Each attempt says whether it took effect; inline means the page's text itself.
    const cases = [
      { what: 'an inline script not the page\'s own', directive: 'script-src-elem', blocked: 'inline',
        attempt: () => {
          const script = document.createElement('script');
          script.textContent = 'window.injectedRan = true;';
          document.head.append(script);
          return window.injectedRan === true;
        } },
      { what: 'a script from elsewhere', directive: 'script-src-elem', blocked: `${other}/kwadrix.js`,
        attempt: (origin) => new Promise((resolve) => {
          const script = document.createElement('script');
          script.src = `${origin}/kwadrix.js`;
          script.onload = () => resolve(true);
          script.onerror = () => resolve(false);
          document.head.append(script);
        }) },
      { what: 'a string run as code', directive: 'script-src', blocked: 'eval',
        attempt: () => new Promise((resolve) => {
          setTimeout('window.stringRan = true;');
          setTimeout(() => resolve(window.stringRan === true), 50);
        }) },
      { what: 'a fetch from elsewhere', directive: 'connect-src', blocked: `${other}/kwadrix.wasm`,
        attempt: (origin) => fetch(`${origin}/kwadrix.wasm`).then(() => true, () => false) },
      { what: 'a picture from elsewhere', directive: 'img-src', blocked: `${other}/pictures/kwadrix-64.png`,
        attempt: (origin) => new Promise((resolve) => {
          const image = new Image();
          image.onload = () => resolve(true);
          image.onerror = () => resolve(false);
          image.src = `${origin}/pictures/kwadrix-64.png`;
        }) },
      { what: 'a style attribute', directive: 'style-src-attr', blocked: 'inline',
        attempt: () => {
          const menubar = document.getElementById('menubar');
          menubar.setAttribute('style', 'color: rgb(1, 2, 3)');
          return getComputedStyle(menubar).color === 'rgb(1, 2, 3)';
        } },
    ];
    try {
      await inContext(async (context) => {
        const page = await openPage(context, siteAddress(server, dutch));
        for (const c of cases) {
          assert.equal(await page.evaluate(c.attempt, other), false, `${c.what} took effect`);
          const reported = [];
          for (const start = Date.now(); reported.length === 0 && Date.now() - start < waitMs;) {
            await new Promise((resolve) => setTimeout(resolve, 20));
            reported.push(...policyViolations());
          }
          await new Promise((resolve) => setTimeout(resolve, 100));  // and no second report
          reported.push(...policyViolations());
          assert.deepEqual(reported.map((v) => [v.directive, v.blocked]), [[c.directive, c.blocked]], c.what);
        }
        // The page's own scripts, style sheet, fonts, worker and service worker all still allowed.
        await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: waitMs });
        const before = (await state(page)).board;
        await clickAt(page, ...(await cellPoint(page, 1, 1)));
        assert.notEqual((await state(page)).board, before, 'a press changes the board');
      });
    } finally {
      elsewhere.close();
    }
  });
});

describe('screen readers', () => {

  // The names the desktop's window gives (tests/qt/accessibility_test.cpp), in each language.
  const languages = [
    { query: '?lang=nl&zoom=1&offer=no', board: 'speelbord', list: 'game size', hint: ['hint', 'Vraagt een hint'], logo: ['Kwadrix', 'Opent de startpagina van Kwadrix'],
      buttons: ['save', 'open', 'nieuw', 'play', 'clear', 'org', 'help', 'terug'], labels: ['game size', 'new', 'play', 'version 1.0'],
      empty: 'rij 1, kolom 1: leeg', pressed: 'rij 2, kolom 3: 0, gegeven', fault: 'fout in rij 1: 000 gevonden' },
    { query: '?lang=en&zoom=1&offer=no', board: 'game board', list: 'game size', hint: ['hint', 'Asks for a hint'], logo: ['Kwadrix', 'Opens the Kwadrix home page'],
      buttons: ['save', 'open', 'new', 'play', 'clear', 'org', 'help', 'back'], labels: ['game size', 'new', 'play'],
      empty: 'row 1, column 1: empty', pressed: 'row 2, column 3: 0, given', fault: 'error in row 1: 000 found' },
  ];
  for (const c of languages) {
    test(`${c.query}: the controls' roles and names, the board as a grid of cells that say what they hold, and the message line as a live region`, async () => {
      await inContext(async (context) => {
        const page = await openPage(context, siteAddress(server, c.query));
        let tree = await accessibilityTree(page);
        const named = (role, name) => tree.find((node) => node.role === role && node.name === name);
        for (const name of c.buttons) assert.ok(named('button', name), `button ${name}`);
        assert.equal(named('button', c.buttons[2]).pressed, true, 'the new button is down');
        assert.equal(named('button', c.buttons[3]).pressed, false, 'the play button is up');
        for (const [name, description] of [c.hint, c.logo])
          assert.equal(named('button', name)?.description, description, `picture ${name}`);
        for (const text of c.labels) assert.ok(named('StaticText', text), `label ${text}`);

        const list = named('listbox', c.list);
        assert.ok(list, 'the size list');
        const options = tree.filter((node) => node.role === 'option' && inside(node, list));
        assert.deepEqual(options.map((o) => o.name), ['4 x 4', '6 x 6', '8 x 8', '10 x 10', '12 x 12', '14 x 14']);
        assert.deepEqual(options.filter((o) => o.selected).map((o) => o.name), ['10 x 10']);

        const grid = named('grid', c.board);
        assert.ok(grid, 'the board is a grid');
        const rows = tree.filter((node) => node.role === 'row' && inside(node, grid));
        const cells = tree.filter((node) => node.role === 'gridcell' && inside(node, grid));
        assert.equal(rows.length, 10, 'a row for each of the board\'s');
        assert.equal(cells.length, 100);
        assert.ok(rows.every((row) => cells.filter((cell) => inside(cell, row)).length === 10), 'ten cells a row');
        assert.equal(cells[0].name, c.empty);

        // Three givens in a row: a cell says what it holds, and the message line its fault.
        const status = tree.find((node) => node.role === 'status');
        assert.ok(status, 'the message line is a status');
        assert.equal(await page.$eval('[role=status]', (element) => element.getAttribute('aria-live')), 'polite');
        await playLines(page, ['cell 1 1', 'cell 2 1', 'cell 3 2']);
        assert.equal((await stateShowing(page, '')).message, '');
        await playLines(page, ['cell 3 1']);
        const shown = await stateShowing(page, c.fault);
        assert.equal(shown.message, c.fault);
        tree = await accessibilityTree(page);
        const line = tree.find((node) => node.role === 'status');
        assert.deepEqual(line.children.map((child) => child.name), [c.fault], 'the live region reads the message line');
        const now = tree.filter((node) => node.role === 'gridcell');
        assert.equal(now[(2 - 1) * 10 + (3 - 1)].name, c.pressed, 'column 3, row 2 after its press');
        await page.close();
      });
    });
  }
  // Each exposed element's box on the page against its control's place on the canvas.
  async function misplaced(page) {
    return page.evaluate(() => {
      const k = window.kwadrix, canvas = document.getElementById('client').getBoundingClientRect();
      const zoom = canvas.width / k.layout.width, state = k.state(), wrong = [];
      const check = (what, element, place) => {
        const box = element.getBoundingClientRect();
        const want = [canvas.left + place.left * zoom, canvas.top + place.top * zoom, place.width * zoom, place.height * zoom];
        const got = [box.left, box.top, box.width, box.height];
        if (got.some((value, i) => Math.abs(value - want[i]) > 1)) wrong.push(`${what}: ${got} for ${want}`);
      };
      // A control that is not on show is not exposed either.
      for (const control of state.controls.filter((c) => c.visible))
        check(control.name, control.ariaRole === 'status' ? document.getElementById('message') : document.getElementById(`access-${control.name}`), control);
      const cells = document.querySelectorAll('[role=gridcell]'), rows = document.querySelectorAll('[role=option]');
      state.cells.forEach((cell, i) => check(`cell ${cell.column},${cell.row}`, cells[i], cell));
      state.listRows.forEach((row, i) => check(`list row ${row.row}`, rows[i], row));
      return { wrong, zoom, cells: cells.length };
    });
  }

  test('each exposed element lies over its control on the canvas, at its size, as the window is resized', async () => {
    await inContext(async (context) => {
      const page = await openPage(context, siteAddress(server, '?lang=nl'), { width: 760, height: 760 });
      const zooms = [];
      for (const [width, height] of [[760, 760], [1180, 1000], [420, 500]]) {
        const before = await page.evaluate(() => window.kwadrix.zoom);
        await page.setViewport({ width, height });
        if (zooms.length > 0) await page.waitForFunction((zoom) => window.kwadrix.zoom !== zoom, { timeout: waitMs }, before).catch(() => {});
        const { wrong, zoom, cells } = await misplaced(page);
        assert.deepEqual(wrong, [], `${width} x ${height}`);
        assert.equal(cells, 100);
        zooms.push(zoom);
      }
      assert.equal(new Set(zooms).size, zooms.length, `three zooms: ${zooms}`);
      await page.close();
    });
  });

  test('an exposed cell, row or button activated makes the move a tap or a click there makes', async () => {
    await inContext(async (context) => {
      const page = await openPage(context, siteAddress(server, dutch));
      const errors = errorsOf(page);
      const cellAt = (board, column, row) => board.split('\n')[row - 1].split(' ')[column - 1];
      const given0 = `${facts.cellKinds.given},0,0,0`, empty = `${facts.cellKinds.empty},0,0,0`;
      const cell = (column, row) => `[role=gridcell]:nth-child(${column})`;
      const rowOf = (row) => `[role=grid] > [role=row]:nth-child(${row})`;
      // Each way once, each on a cell of its own: every one is a single press, a given 0.
      const ways = [
        ['a mouse click where the cell is shown', 2, 1, async (selector) => page.click(selector)],
        ['a click dispatched on the element', 4, 1, async (selector) => page.$eval(selector, (element) => element.click())],
        ['Enter on the focused element', 6, 2, async (selector) => { await page.focus(selector); await page.keyboard.press('Enter'); }],
        ['Space on the focused element', 8, 3, async (selector) => { await page.focus(selector); await page.keyboard.press('Space'); }],
      ];
      for (const [way, column, row, activate] of ways) {
        const before = (await state(page)).board;
        assert.equal(cellAt(before, column, row), empty, way);
        await activate(`${rowOf(row)} > ${cell(column, row)}`);
        const after = (await state(page)).board;
        assert.equal(cellAt(after, column, row), given0, way);
        assert.equal(after.split('\n').filter((line, i) => i !== row - 1).join('\n'), before.split('\n').filter((line, i) => i !== row - 1).join('\n'), `${way}: no other row`);
        assert.equal(await page.$eval(`${rowOf(row)} > ${cell(column, row)}`, (element) => element.textContent), `rij ${row}, kolom ${column}: 0, gegeven`, way);
      }
      // The size list's row and a button, clicked as a screen reader clicks them.
      await page.$eval('[role=option]:nth-child(2)', (element) => element.click());
      assert.equal((await state(page)).cells.length, 36, 'the 6 x 6 row');
      assert.equal(await page.$$eval('[role=gridcell]', (cells) => cells.length), 36);
      await page.$eval('#access-playBtn', (element) => element.click());
      assert.equal((await state(page)).mode, play(), 'play');
      assert.equal(await page.$eval('#access-playBtn', (element) => element.getAttribute('aria-pressed')), 'true');
      assert.deepEqual(errors, []);
      await page.close();
    });
  });
});
