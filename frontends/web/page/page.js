// page.js: the page around the program. It loads the fonts, makes the window (kwadrix.wasm) in
// the page's language, sizes its canvas to the browser's window and the screen's pixels, hands
// the mouse, touch and keys to it, and offers it the page's services: drawing (the pictures it
// asks for too), dialogs, file picker and downloads, clipboard, links, a worker for new puzzles,
// the game kept in the browser. Every rule of the game is the program's, and every value the
// page shares with it (the layout's size, the menus, the keys) comes from it.
'use strict';

const languages = ['nl', 'en'];
const keptGameKey = 'kwadrix.game';
const asideGameKey = 'kwadrix.game.unreadable';
const longPressMs = 500;

// The language: ?lang= first, then the browser's languages, else English.
function pageLanguage() {
  const asked = new URLSearchParams(location.search).get('lang');
  const wanted = asked ? [asked] : (navigator.languages || [navigator.language || 'en']);
  for (const tag of wanted) {
    const language = String(tag).toLowerCase().split('-')[0];
    if (languages.includes(language)) return language;
  }
  return 'en';
}

function cssColor(rgb) { return '#' + (rgb >>> 0).toString(16).padStart(6, '0'); }

// ---- Fonts ----

const fontFiles = [
  ['Liberation Sans', 'LiberationSans-Regular', '400'], ['Liberation Sans', 'LiberationSans-Bold', '700'],
  ['Liberation Mono', 'LiberationMono-Regular', '400'], ['Liberation Mono', 'LiberationMono-Bold', '700']];

function loadFonts() {
  return Promise.all(fontFiles.map(([family, file, weight]) => {
    const face = new FontFace(family, `url(fonts/${file}.woff2)`, { weight });
    document.fonts.add(face);
    return face.load();
  }));
}

// ---- The page ----

class Page {
  constructor(language) {
    this.language = language;
    this.pictures = {};  // each picture's drawings by their number, those loaded
    this.pictureLoads = {};  // each drawing's load by its file, once started; null after a failure
    this.canvas = document.getElementById('client');
    this.context = this.canvas.getContext('2d', { alpha: false });
    // The board's own image, kept between paints as the desktop keeps it.
    this.board = document.createElement('canvas');
    this.contexts = {};  // by the program's drawing targets
    // Each context's font and fill colour as last set: the canvas parses either anew at every
    // setting, and a canvas given a size forgets both.
    this.settings = {};
    this.zoom = 0;  // none yet: the first fit sizes the canvas
    this.scale = 0;
    this.windowScale = 0;  // the scale the window was last given
    this.fixedZoom = Number(new URLSearchParams(location.search).get('zoom')) || 0;
    this.pressedButton = -1;
    this.worker = null;  // the worker at work
    this.spare = null;   // one waiting, with the program loaded
    this.program = null;  // the compiled program, which each worker is handed
    this.workerAddress = null;  // the workers' script, made once
    this.keptBytes = '';
    this.dialogAnswer = null;
    this.draw = this.makeDrawing();
    this.files = this.makeFiles();
    this.dialogs = this.makeDialogs();
    this.clipboard = this.makeClipboard();
  }

  start(module, kept) {
    this.module = module;
    this.facts = JSON.parse(this.take(module._kw_facts()));
    const targets = this.facts.targets;
    this.contexts[targets.client] = this.context;
    this.contexts[targets.board] = this.board.getContext('2d', { alpha: false });
    this.settings[targets.client] = {};
    this.settings[targets.board] = {};
    const language = this.string(this.language);
    this.win = module._kw_create(language);
    module._free(language);
    document.documentElement.lang = this.language;
    this.menus = JSON.parse(this.take(module._kw_menus(this.win)));
    this.buildMenuBar();
    this.fit();
    addEventListener('resize', () => this.fit());
    matchMedia(`(resolution: ${devicePixelRatio}dppx)`).addEventListener?.('change', () => this.fit());
    this.listen();
    this.openAtStart(kept);
    this.afterEvent();
  }

  // ---- Strings across the boundary ----

  string(text) {
    const length = this.module.lengthBytesUTF8(text) + 1;
    const pointer = this.module._malloc(length);
    this.module.stringToUTF8(text, pointer, length);
    return pointer;
  }
  // A string the program handed over, freed.
  take(pointer) {
    const text = this.module.UTF8ToString(pointer);
    this.module._kw_free(pointer);
    return text;
  }
  bytes(array) {
    const pointer = this.module._malloc(Math.max(1, array.length));
    this.module.HEAPU8.set(array, pointer);
    return pointer;
  }
  withString(text, use) {
    const pointer = this.string(text);
    try { return use(pointer); } finally { this.module._free(pointer); }
  }

  state() { return JSON.parse(this.take(this.module._kw_state(this.win))); }

  // ---- Size ----

  // The layout for the window's shape: a touch layout fills the stage (inside the screen's safe
  // areas) at zoom 1; the desktop's is zoomed to fit under the menu bar. The page's class says
  // which, so that the menu bar and the stage follow.
  chooseLayout() {
    const ask = (width, height) => JSON.parse(this.take(this.module._kw_lay_out(this.win, width, height)));
    let layout = ask(innerWidth, innerHeight);
    document.body.classList.toggle('touch', layout.touch);
    if (layout.touch) {
      const stage = document.getElementById('stage');
      layout = ask(stage.clientWidth, stage.clientHeight);
      document.body.classList.toggle('touch', layout.touch);
    }
    if (!layout.touch) layout = { touch: false, width: this.facts.layoutWidth, height: this.facts.layoutHeight };
    this.layout = layout;
  }

  // The zoom that fits the layout into the stage (or the one the address fixes), and the
  // canvas's pixels per layout pixel at it.
  fitting() {
    const stage = document.getElementById('stage');
    const { width, height, touch } = this.layout;
    const fitting = Math.min(stage.clientWidth / width, stage.clientHeight / height);
    const zoom = touch ? 1 : (this.fixedZoom || Math.max(this.facts.minimumZoom, fitting));
    return { stage, zoom, scale: zoom * devicePixelRatio };
  }

  // The canvas placed and sized to the stage; whether its size changed, which clears it.
  sizeCanvas() {
    const { stage, zoom, scale } = this.fitting();
    const { width: layoutWidth, height: layoutHeight } = this.layout;
    const width = layoutWidth * zoom, height = layoutHeight * zoom;
    this.canvas.style.left = `${Math.max(0, Math.floor((stage.clientWidth - width) / 2))}px`;
    this.canvas.style.top = '0px';  // under the menu bar, as in the desktop's window
    // The same size again (a resize event that changed nothing of it) keeps the canvas: a new one
    // would be painted whole, and the board's image with it.
    if (zoom === this.zoom && scale === this.scale && this.canvas.width === Math.round(layoutWidth * scale) &&
        this.canvas.height === Math.round(layoutHeight * scale) && this.canvas.width > 0) return false;
    this.zoom = zoom;
    this.scale = scale;
    this.canvas.style.width = `${width}px`;
    this.canvas.style.height = `${height}px`;
    this.canvas.width = Math.round(layoutWidth * this.scale);
    this.canvas.height = Math.round(layoutHeight * this.scale);
    this.settings[this.facts.targets.client] = {};
    this.forgetFailedPictures();  // a new size asks for them again
    return true;
  }

  fit() {
    this.chooseLayout();
    if (this.sizeCanvas() || this.windowScale !== this.scale) {
      this.windowScale = this.scale;
      this.module._kw_set_scale(this.win, this.scale);
    }
    if (this.accessParts) {
      this.placeAccess();
      this.updateAccess();  // the controls' places follow the layout
    }
  }

  // ---- Pictures ----

  // One drawing of a picture, loaded once and read by the program; the window is painted again
  // when it comes. One that failed is tried again once the canvas changes size.
  loadPicture(name, drawing, file) {
    if (!(file in this.pictureLoads)) {
      const load = this.readPicture(`pictures/${file}`).then((canvas) => {
        (this.pictures[name] ||= [])[drawing] = canvas;
        this.requestPaint();
        return canvas;
      }, (error) => {
        this.pictureLoads[file] = null;
        throw error;
      });
      load.catch(() => {});  // the window is drawn without it meanwhile
      this.pictureLoads[file] = load;
    }
    return this.pictureLoads[file];
  }

  forgetFailedPictures() {
    for (const [file, load] of Object.entries(this.pictureLoads)) if (load === null) delete this.pictureLoads[file];
  }

  // The pictures that failed asked for again, and every load settled: for the tests, and for a
  // picture taken of the page.
  async loadPictures() {
    this.forgetFailedPictures();
    this.requestPaint();
    await new Promise((resolve) => requestAnimationFrame(resolve));
    await Promise.allSettled(Object.values(this.pictureLoads).filter(Boolean));
  }

  // A picture file's pixels, as the program reads its bitmap, on a canvas of their own.
  async readPicture(url) {
    const response = await fetch(url);
    if (!response.ok) throw new Error(`${url}: ${response.status}`);
    const array = new Uint8Array(await response.arrayBuffer());
    const m = this.module, bytes = this.bytes(array), size = m._malloc(8);
    try {
      const pixels = m._kw_picture(bytes, array.length, size, size + 4);
      if (!pixels) throw new Error(`${url}: not a picture`);
      const width = m.HEAP32[size >> 2], height = m.HEAP32[(size >> 2) + 1];
      const rgba = new Uint8ClampedArray(m.HEAPU8.slice(pixels, pixels + width * height * 4));
      m._kw_free(pixels);
      const canvas = document.createElement('canvas');
      canvas.width = width;
      canvas.height = height;
      canvas.getContext('2d').putImageData(new ImageData(rgba, width, height), 0, 0);
      return canvas;
    } finally {
      m._free(size);
      m._free(bytes);
    }
  }

  requestPaint() {
    requestAnimationFrame(() => this.module._kw_paint(this.win));
  }

  // ---- Drawing, in the canvas's own pixels ----

  // A target's context, filling in a colour; the colour is set only when it changes.
  filling(target, rgb) {
    const c = this.contexts[target], settings = this.settings[target];
    if (settings.fill !== rgb) {
      c.fillStyle = cssColor(rgb);
      settings.fill = rgb;
    }
    return c;
  }

  makeDrawing() {
    return {
      // target: the client area's canvas or the board's image, as facts.targets name them.
      fill: (target, x, y, width, height, rgb) => {
        this.filling(target, rgb).fillRect(x, y, width, height);
      },
      glyph: (target, x, baseline, glyph, face, size, bold, rgb) => {
        const c = this.filling(target, rgb), settings = this.settings[target];
        const font = `${bold ? 'bold ' : ''}${size}px "${face}"`;
        if (settings.font !== font) {
          c.font = font;
          settings.font = font;
        }
        c.fillText(glyph, x, baseline);
      },
      boardSize: (width, height) => {
        this.board.width = width;
        this.board.height = height;
        this.settings[this.facts.targets.board] = {};
      },
      showBoard: (x, y) => this.context.drawImage(this.board, x, y),
      // The drawing the program chose for the pixels shown, shrunk smoothly; until it is
      // loaded, the largest drawing of the picture that is.
      picture: (name, drawing, file, x, y, width, height) => {
        this.loadPicture(name, drawing, file);
        const drawings = this.pictures[name] || [];
        const shown = drawings[drawing] || drawings.filter(Boolean).at(-1);
        if (!shown) return;
        this.context.imageSmoothingEnabled = true;
        this.context.imageSmoothingQuality = 'high';
        this.context.drawImage(shown, x, y, width, height);
      },
    };
  }

  // ---- Input ----

  layoutPoint(event) {
    const box = this.canvas.getBoundingClientRect();
    return [Math.floor((event.clientX - box.left) / this.zoom), Math.floor((event.clientY - box.top) / this.zoom)];
  }

  listen() {
    const m = this.module, c = this.canvas;
    c.addEventListener('mousedown', (event) => {
      if (this.dialogOpen()) return;
      this.closePopups();
      event.preventDefault();
      c.focus();
      const [x, y] = this.layoutPoint(event);
      this.pressedButton = event.button;
      m._kw_mouse_down(this.win, x, y, event.button, event.detail || 1);
      this.afterEvent();
    });
    addEventListener('mousemove', (event) => {
      const [x, y] = this.layoutPoint(event);
      m._kw_mouse_move(this.win, x, y);
      if (event.target === c) c.style.cursor = this.busy ? 'progress' : (m._kw_hand_at(this.win, x, y) ? 'pointer' : '');
    });
    addEventListener('mouseup', (event) => {
      if (this.pressedButton < 0) return;
      this.pressedButton = -1;
      const [x, y] = this.layoutPoint(event);
      m._kw_mouse_up(this.win, x, y, event.button);
      this.afterEvent();
    });
    c.addEventListener('contextmenu', (event) => {
      event.preventDefault();
      const [x, y] = this.layoutPoint(event);
      if (m._kw_menu_at(this.win, x, y)) this.showPopup(event.clientX, event.clientY);
    });
    this.listenToTouch();
    document.addEventListener('keydown', (event) => this.keyDown(event));
    document.addEventListener('paste', (event) => {
      if (this.dialogOpen()) return;
      event.preventDefault();
      this.closePopups();
      this.withString(event.clipboardData ? event.clipboardData.getData('text/plain') : '', (p) => m._kw_paste(this.win, p));
      this.afterEvent();
    });
    addEventListener('hashchange', () => this.openLink());
  }

  // A tap is a press where it ends; a long press opens the menu there.
  listenToTouch() {
    const c = this.canvas;
    let timer = 0, start = null, longPressed = false;
    c.addEventListener('pointerdown', (event) => {
      if (event.pointerType === 'mouse' || this.dialogOpen()) return;
      event.preventDefault();
      this.closePopups();
      start = event;
      longPressed = false;
      timer = setTimeout(() => {
        longPressed = true;
        if (this.layout.touch) this.showSheet();
        else this.showPopup(start.clientX, start.clientY);
      }, longPressMs);
    });
    c.addEventListener('pointermove', (event) => {
      if (!start || event.pointerType === 'mouse') return;
      if (Math.hypot(event.clientX - start.clientX, event.clientY - start.clientY) > 10) clearTimeout(timer);
    });
    const end = (event, cancelled) => {
      if (!start || event.pointerType === 'mouse') return;
      event.preventDefault();
      clearTimeout(timer);
      const begun = start;
      start = null;
      if (longPressed || cancelled) return;
      const [x, y] = this.layoutPoint(begun);
      this.module._kw_mouse_down(this.win, x, y, 0, 1);
      this.module._kw_mouse_up(this.win, x, y, 0);
      this.afterEvent();
    };
    c.addEventListener('pointerup', (event) => end(event, false));
    c.addEventListener('pointercancel', (event) => end(event, true));
    // The taps are the pointer's: the browser's own click after a touch (and after its own long
    // press, which may take longer than ours) would land on whatever the tap just opened under
    // the finger, the menu or the sheet.
    c.addEventListener('touchend', (event) => event.preventDefault());
  }

  // Every key goes to the program, which says which it keeps from the browser (the Command key
  // counts as Ctrl); a menu that is open takes the keys first.
  keyDown(event) {
    // Keys typed in a dialog are its own, the Enter that closes it included.
    if (this.dialogOpen() || event.target.closest?.('#dialog')) return;
    if (event.key === 'Escape' && this.closePopups()) return;
    if (!document.getElementById('popup').hidden || !document.getElementById('sheet').hidden ||
        document.querySelector('#menubar .menu')) return;
    const kept = this.module._kw_key(this.win, event.keyCode, event.ctrlKey || event.metaKey, event.shiftKey, event.altKey);
    if (kept) event.preventDefault();
    this.afterEvent();
  }

  // After every event: the game kept, the controls exposed to assistive technology brought up to
  // date.
  afterEvent() {
    this.keepGame();
    this.updateAccess();
  }

  // ---- Menus: the program's rows, rendered ----

  menu(item) {
    this.closePopups();
    this.module._kw_menu(this.win, item);
    this.afterEvent();
  }

  // The item of the menu row with that object name, for the console and the tests.
  itemNamed(name) {
    for (const menu of this.menus.bar) {
      const row = menu.rows.find((r) => r.kind === 'item' && r.name === name);
      if (row) return row.item;
    }
    return undefined;
  }

  // A menu's rows into box: items, separators, and the submenu that opens beside its holder.
  fillMenu(box, rows) {
    let into = box;
    for (const row of rows) {
      if (row.kind === 'separator') {
        into.append(document.createElement('hr'));
      } else if (row.kind === 'submenu') {
        const holder = this.menuButton(row.text, '▸', row.name);
        holder.style.position = 'relative';
        const submenu = document.createElement('div');
        submenu.className = 'menu sub';
        submenu.hidden = true;
        submenu.setAttribute('role', 'menu');
        // The mouse opens it by hovering; a finger's tap (whose emulated hover would open it just
        // before the click closes it) opens it by the click alone.
        const open = (shown) => {
          submenu.hidden = !shown;
          if (shown) Page.keepInside(submenu);
        };
        holder.addEventListener('pointerenter', (event) => { if (event.pointerType === 'mouse') open(true); });
        holder.addEventListener('pointerleave', (event) => { if (event.pointerType === 'mouse') open(false); });
        holder.addEventListener('click', (event) => { event.stopPropagation(); open(submenu.hidden); });
        holder.append(submenu);
        box.append(holder);
        into = submenu;
      } else if (row.kind === 'end') {
        into = box;
      } else {
        const button = this.menuButton(row.text, row.keys, row.name);
        button.addEventListener('click', (event) => {
          event.stopPropagation();
          this.menu(row.item);
        });
        into.append(button);
      }
    }
  }

  menuButton(text, keys, name) {
    const button = document.createElement('button');
    button.type = 'button';
    button.setAttribute('role', 'menuitem');
    button.dataset.name = name;
    const label = document.createElement('span');
    label.textContent = text;
    const hint = document.createElement('span');
    hint.className = 'keys';
    hint.textContent = keys;
    button.append(label, hint);
    return button;
  }

  buildMenuBar() {
    const bar = document.getElementById('menubar');
    for (const menu of this.menus.bar) {
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = menu.title;
      button.dataset.name = menu.name;
      button.setAttribute('aria-haspopup', 'true');
      button.addEventListener('click', (event) => {
        event.stopPropagation();
        const open = button.getAttribute('aria-expanded') === 'true';
        this.closePopups();
        if (open) return;
        const box = document.createElement('div');
        box.className = 'menu';
        box.setAttribute('role', 'menu');
        this.fillMenu(box, menu.rows);
        const place = button.getBoundingClientRect();
        box.style.left = `${place.left}px`;
        box.style.top = `${place.bottom}px`;
        button.after(box);
        button.setAttribute('aria-expanded', 'true');
      });
      bar.append(button);
    }
    // A click on the canvas is the window's (its press closed any menu already): one that opens
    // the touch layout's sheet must leave it open.
    document.addEventListener('click', (event) => { if (event.target !== this.canvas) this.closePopups(); });
  }

  // A submenu that would leave the screen on the right opens to the left of its holder, and one
  // that would leave it below moves up.
  static keepInside(submenu) {
    submenu.style.left = '';
    submenu.style.right = '';
    submenu.style.top = '';
    let box = submenu.getBoundingClientRect();
    if (box.right > innerWidth) {
      submenu.style.left = 'auto';
      submenu.style.right = '100%';
      box = submenu.getBoundingClientRect();
      if (box.left < 0) {
        submenu.style.right = 'auto';
        submenu.style.left = `${-submenu.parentElement.getBoundingClientRect().left}px`;
      }
      box = submenu.getBoundingClientRect();
    }
    if (box.bottom > innerHeight) submenu.style.top = `${Math.max(-submenu.parentElement.getBoundingClientRect().top, innerHeight - box.bottom)}px`;
  }

  // ---- The touch layout's sheet: the menu's rows, the size list and the buttons the layout
  // leaves out, from the bottom of the screen, rows a finger's height ----

  showSheet() {
    this.closePopups();
    const overlay = document.getElementById('sheet'), sheet = document.getElementById('sheet-rows');
    const state = this.state(), m = this.module;
    sheet.replaceChildren();
    let into = sheet;
    for (const row of this.menus.sheet) {
      if (row.kind === 'separator') {
        into.append(document.createElement('hr'));
      } else if (row.kind === 'submenu') {
        // Opened in place, below its holder, by a tap.
        const holder = this.menuButton(row.text, '▾', row.name);
        const submenu = document.createElement('div');
        submenu.className = 'sub';
        submenu.hidden = true;
        submenu.setAttribute('role', 'group');
        holder.setAttribute('aria-expanded', 'false');
        holder.addEventListener('click', (event) => {
          event.stopPropagation();
          submenu.hidden = !submenu.hidden;
          holder.setAttribute('aria-expanded', String(!submenu.hidden));
        });
        sheet.append(holder, submenu);
        into = submenu;
      } else if (row.kind === 'end') {
        into = sheet;
      } else if (row.kind === 'language') {
        for (const language of this.facts.languages) {
          const button = this.menuButton(language.name, language.code === this.language ? '✓' : '', `language-${language.code}`);
          button.lang = language.code;
          button.addEventListener('click', (event) => {
            event.stopPropagation();
            this.closePopups();
            if (language.code === this.language) return;
            // The game is kept in the browser: the page in the other language takes it up again.
            const address = new URL(location.href);
            address.searchParams.set('lang', language.code);
            location.assign(address.href);
          });
          into.append(button);
        }
      } else {
        const selected = row.kind === 'size' && row.row === state.listRow;
        const button = this.menuButton(row.text, selected ? '✓' : '', row.name);
        const disabled = (row.kind === 'size' && !state.listEnabled) ||
          (row.kind === 'control' && !state.controls.find((c) => c.name === row.name)?.enabled);
        if (disabled) button.setAttribute('aria-disabled', 'true');
        button.addEventListener('click', (event) => {
          event.stopPropagation();
          this.closePopups();
          if (row.kind === 'item') this.menu(row.item);
          else if (row.kind === 'size') m._kw_choose_row(this.win, row.row);
          else this.withString(row.name, (p) => m._kw_click(this.win, p));
          this.afterEvent();
        });
        into.append(button);
      }
    }
    overlay.hidden = false;
    sheet.querySelector('button')?.focus({ preventScroll: true });
  }

  showPopup(x, y) {
    const popup = document.getElementById('popup');
    popup.replaceChildren();
    popup.dataset.name = this.menus.context.name;
    this.fillMenu(popup, this.menus.context.rows);
    popup.hidden = false;
    popup.style.left = `${Math.min(x, innerWidth - popup.offsetWidth)}px`;
    popup.style.top = `${Math.min(y, innerHeight - popup.offsetHeight)}px`;
  }

  // Closes any open menu; true when one was open.
  closePopups() {
    let closed = false;
    const popup = document.getElementById('popup');
    if (!popup.hidden) { popup.hidden = true; closed = true; }
    const sheet = document.getElementById('sheet');
    if (!sheet.hidden) { sheet.hidden = true; closed = true; }
    for (const box of document.querySelectorAll('#menubar .menu')) { box.remove(); closed = true; }
    for (const button of document.querySelectorAll('#menubar button')) button.setAttribute('aria-expanded', 'false');
    return closed;
  }

  // ---- Dialogs: one at a time, as the desktop's are modal ----

  dialogOpen() { return document.getElementById('dialog').open; }

  // Shows text with buttons [label, value]; answer(value), or answer(cancelValue) on Escape.
  ask(text, buttons, cancelValue, answer, name) {
    const dialog = document.getElementById('dialog');
    document.getElementById('dialog-text').textContent = text;
    const input = document.getElementById('dialog-name');
    input.hidden = name === undefined;
    input.value = name || '';
    const row = document.getElementById('dialog-buttons');
    row.replaceChildren();
    let answered = false;
    const finish = (value) => {
      if (answered) return;
      answered = true;
      dialog.close();
      answer(value, input.value);
      this.afterEvent();
    };
    buttons.forEach(([label, value], index) => {
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = label;
      button.addEventListener('click', () => finish(value));
      if (index === 0) button.autofocus = true;
      row.append(button);
    });
    dialog.oncancel = (event) => { event.preventDefault(); finish(cancelValue); };
    input.onkeydown = (event) => { if (event.key === 'Enter') { event.preventDefault(); finish(buttons[0][1]); } };
    dialog.showModal();
    if (name !== undefined) input.focus();
  }

  makeDialogs() {
    const m = () => this.module;
    return {
      confirm: (question, ok, cancel) =>
        this.ask(question, [[ok, 1], [cancel, 0]], 0, (value) => m()._kw_confirmed(this.win, value)),
      // buttons: [label, value] in their order, as the program gives them.
      askToSave: (question, buttons, cancel) =>
        this.ask(question, buttons, cancel, (value) => m()._kw_save_choice(this.win, value)),
      about: (text, ok) => this.ask(text, [[ok, 0]], 0, () => {}),
      warn: (text, ok) => this.ask(text, [[ok, 0]], 0, () => {}),
      saveName: (title, hint, suggested, ok, cancel) =>
        this.ask(`${title}\n${hint}`, [[ok, 1], [cancel, 0]], 0, (value, name) => {
          if (value === 1 && name.trim() !== '') this.withString(name.trim(), (p) => m()._kw_save_name(this.win, p));
          else m()._kw_save_name(this.win, 0);
        }, suggested),
    };
  }

  // ---- Files ----

  makeFiles() {
    const input = document.getElementById('file-input');
    let waiting = false;
    const answer = (file) => {
      if (!waiting) return;
      waiting = false;
      if (!file) {
        this.module._kw_file_chosen(this.win, 0, 0, 0);
        this.afterEvent();
        return;
      }
      file.slice(0, this.facts.maxChosenBytes).arrayBuffer().then(
        (buffer) => this.fileRead(file.name, new Uint8Array(buffer)),
        () => {
          this.withString(file.name, (p) => this.module._kw_file_unreadable(this.win, p));
          this.afterEvent();
        });
    };
    input.addEventListener('change', () => answer(input.files[0]));
    input.addEventListener('click', (event) => event.stopPropagation());
    input.addEventListener('cancel', () => answer(null));
    return {
      open: (accept) => {
        waiting = true;
        input.accept = accept;
        input.value = '';
        input.click();
      },
      // A download never replaces a file: the browser names a second one anew; and it always
      // starts (true), whatever the browser then does with it.
      taken: () => false,
      download: (path, bytes) => {
        const name = path.slice(path.lastIndexOf('/') + 1);
        const link = document.createElement('a');
        link.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
        link.download = name;
        link.click();
        setTimeout(() => URL.revokeObjectURL(link.href), 10000);
        return true;
      },
    };
  }

  // A chosen file's bytes handed to the program.
  fileRead(name, array) {
    const bytes = this.bytes(array);
    this.withString(name, (p) => this.module._kw_file_chosen(this.win, p, bytes, array.length));
    this.module._free(bytes);
    this.afterEvent();
  }

  // ---- Clipboard ----

  makeClipboard() {
    return {
      read: () => {
        const answer = (text) => {
          this.withString(text, (p) => this.module._kw_clipboard(this.win, p));
          this.afterEvent();
        };
        if (navigator.clipboard && navigator.clipboard.readText) {
          navigator.clipboard.readText().then(answer, () => answer(''));
        } else {
          answer('');
        }
      },
      write: (text) => {
        if (navigator.clipboard && navigator.clipboard.writeText) navigator.clipboard.writeText(text).catch(() => {});
      },
    };
  }

  // The address that opens a puzzle's text on this page.
  linkTo(text) { return `${location.origin}${location.pathname}${location.search}#${encodeURIComponent(text)}`; }

  // ---- Services ----

  openUrl(url) { window.open(new URL(url, location.href).href, '_blank', 'noopener'); }

  randomSeed() { return crypto.getRandomValues(new Uint32Array(2)); }

  // The workers' script: the program's, as this page holds it, then the worker's own. Loaded as
  // files, they would come from whatever build the service worker keeps by then.
  workerScript() {
    if (!this.workerAddress) {
      const text = (id) => document.getElementById(id).textContent;
      this.workerAddress = URL.createObjectURL(new Blob([text('program'), ';\n', text('worker')], { type: 'text/javascript' }));
    }
    return this.workerAddress;
  }

  // Keeps a worker waiting with the program loaded, so that work starts at once; one that cannot
  // load is dropped.
  keepSpareWorker() {
    if (this.spare) return;
    const worker = new Worker(this.workerScript());
    worker.onerror = (event) => {
      event.preventDefault();
      if (this.spare === worker) this.spare = null;
    };
    worker.postMessage(this.program);
    this.spare = worker;
  }

  // In a worker: newer work ends the work before with its worker. A worker that has answered
  // waits for the next work.
  runJob(job) {
    if (this.worker) this.worker.terminate();
    this.keepSpareWorker();
    const worker = this.spare;
    this.spare = null;
    this.worker = worker;
    // The result's text; none when the worker could not run (its files missing, say).
    const finish = (text) => {
      if (this.worker !== worker) return;
      this.worker = null;
      if (text === '' || this.spare) worker.terminate();
      else this.spare = worker;
      this.withString(text, (p) => this.module._kw_job_done(this.win, p));
      this.afterEvent();
    };
    worker.onmessage = (event) => finish(event.data || '');
    worker.onerror = (event) => {
      event.preventDefault();
      finish('');
    };
    worker.postMessage(job);
    this.keepSpareWorker();
  }

  setBusy(busy) {
    this.busy = busy;
    this.canvas.style.cursor = busy ? 'progress' : '';
    this.canvas.setAttribute('aria-busy', busy ? 'true' : 'false');
  }

  // ---- The game kept in the browser, and links ----

  keepGame() {
    // The game's bytes, and whether it changed since it was last saved or opened.
    const numbers = this.module._malloc(8);
    const pointer = this.module._kw_kept_game(this.win, numbers, numbers + 4);
    const length = this.module.HEAP32[numbers >> 2], changed = this.module.HEAP32[(numbers >> 2) + 1] !== 0;
    this.module._free(numbers);
    let text = '';
    for (let i = 0; i < length; ++i) text += String.fromCharCode(this.module.HEAPU8[pointer + i]);
    this.module._kw_free(pointer);
    // Under the name of the game on the board: a failed open names none in the caption, but the
    // game is still the one it was.
    const name = this.take(this.module._kw_kept_name(this.win));
    const kept = `${changed}:${name}:${text}`;
    if (kept === this.keptBytes) return;
    this.keptBytes = kept;
    try {
      if (text === '') localStorage.removeItem(keptGameKey);
      else localStorage.setItem(keptGameKey, JSON.stringify({ name, bytes: btoa(text), changed }));
      this.keepFailed = false;
    } catch (error) {
      // Storage full or refused: the game plays on, and the player hears once that only a save
      // keeps it now.
      if (!this.keepFailed) this.module._kw_game_not_kept(this.win);
      this.keepFailed = true;
      this.keptBytes = '';  // tried again after the next change
    }
  }

  // A linked puzzle replaces the game, once the question before a changed game is lost is
  // answered; a link that holds none leaves it, and the program says why. A fragment that does not decode goes as it is: the program then names its first sign.
  // One longer than any puzzle's is refused unread, so that a huge link costs no decoding.
  openLink() {
    const fragment = location.hash.slice(1);
    if (!fragment) return;
    if (fragment.length > this.facts.maxLinkFragment) {
      this.module._kw_refuse_long_link(this.win);
    } else {
      let text;
      try { text = decodeURIComponent(fragment); } catch (error) { text = fragment; }
      this.withString(text, (p) => this.module._kw_enter_link(this.win, p));
    }
    history.replaceState(null, '', location.pathname + location.search);
    this.afterEvent();
  }

  // The kept game first, so that a link that is no puzzle does not cost it.
  openAtStart(kept) {
    // Nothing to take up: a puzzle is a tap away. An address with offer=no starts on the bare
    // board, as the desktop does (the scenario drivers and the tests that expect it).
    const offered = new URLSearchParams(location.search).get('offer') !== 'no';
    if (offered && !kept && !location.hash.slice(1)) this.module._kw_offer_start(this.win);
    if (kept && kept.unreadable) {
      keepAside(kept.unreadable);
      this.module._kw_kept_game_unreadable(this.win);
    } else if (kept && !this.restoreKeptGame(kept)) {
      keepAside(kept.stored);
    }
    this.openLink();
  }

  // Whether the game came back.
  restoreKeptGame({ array, name, changed }) {
    const bytes = this.bytes(array);
    let restored = 0;
    this.withString(name, (p) => { restored = this.module._kw_restore_game(this.win, p, bytes, array.length, changed ? 1 : 0); });
    this.module._free(bytes);
    return restored !== 0;
  }

  // ---- The controls exposed to assistive technology (and what the tests read) ----
  // Every control, the board's cells and the size list's rows as elements of the page, with the
  // roles and names the program gives them, each laid over the canvas where it is drawn and at its
  // size: a screen reader's finger finds them where they show. They are transparent, and the mouse
  // and touch go through them to the canvas (pointer-events: none); a screen reader's activation
  // is a click dispatched on the element itself, which reaches the program's door as a press or
  // click there does.

  // The elements' layer at the canvas's place, in layout pixels scaled as the canvas is.
  placeAccess() {
    const root = document.getElementById('access');
    root.style.left = this.canvas.style.left;
    root.style.top = this.canvas.style.top;
    root.style.width = `${this.layout.width}px`;
    root.style.height = `${this.layout.height}px`;
    root.style.transform = `scale(${this.zoom})`;
  }

  // An element of the layer that activates (Enter and Space too, when it has the focus).
  activating(element, activate) {
    element.addEventListener('click', (event) => {
      event.preventDefault();
      if (this.dialogOpen()) return;
      this.closePopups();
      activate();
      this.afterEvent();
    });
    element.addEventListener('keydown', (event) => {
      if (event.key !== 'Enter' && event.key !== ' ') return;
      event.preventDefault();
      event.stopPropagation();  // the key is the element's, not the window's
      element.click();
    });
  }

  static place(element, box, origin = { left: 0, top: 0 }) {
    element.style.left = `${box.left - origin.left}px`;
    element.style.top = `${box.top - origin.top}px`;
    element.style.width = `${box.width}px`;
    element.style.height = `${box.height}px`;
  }

  makeAccessElement(control) {
    const m = this.module;
    let element;
    if (control.ariaRole === 'button') {
      element = document.createElement('button');
      element.type = 'button';
      element.tabIndex = -1;  // Tab moves the window's own focus, drawn on the canvas
      this.activating(element, () => this.withString(control.name, (p) => m._kw_click(this.win, p)));
    } else {
      element = document.createElement('div');
      if (control.ariaRole) element.setAttribute('role', control.ariaRole);
    }
    if (control.ariaRole === 'status') {
      element.id = 'message';
      element.setAttribute('aria-live', 'polite');
    } else {
      element.id = `access-${control.name}`;
    }
    if (control.ariaName) element.setAttribute('aria-label', control.ariaName);
    if (control.ariaDescription) element.setAttribute('aria-description', control.ariaDescription);
    return element;
  }

  // The board's cells, made anew when its size changes, named as they read now.
  updateCells(grid, cells) {
    const parts = this.facts.ariaParts, m = this.module;
    if (grid.cells?.length !== cells.length) {
      const rows = [];
      grid.cells = cells.map((cell) => {
        let row = rows[cell.row - 1];
        if (!row) {
          row = rows[cell.row - 1] = document.createElement('div');
          row.setAttribute('role', parts.row);
          row.first = cell;
        }
        row.last = cell;
        const element = document.createElement('div');
        element.setAttribute('role', parts.cell);
        element.tabIndex = -1;
        this.activating(element, () => m._kw_press_cell(this.win, cell.column, cell.row));
        row.append(element);
        return element;
      });
      // A row spans its cells; each cell is placed within it.
      const board = grid.box;
      for (const row of rows) {
        Page.place(row, { left: row.first.left, top: row.first.top, width: row.last.left + row.last.width - row.first.left,
          height: row.first.height }, board);
      }
      grid.element.replaceChildren(...rows);
    }
    cells.forEach((cell, index) => {
      const element = grid.cells[index], row = element.parentElement.first;
      Page.place(element, cell, row);
      if (element.textContent !== cell.text) element.textContent = cell.text;
    });
  }

  updateListRows(list, rows, selected, enabled) {
    const m = this.module;
    if (!list.rows) {
      list.rows = rows.map((row) => {
        const element = document.createElement('div');
        element.setAttribute('role', this.facts.ariaParts.listRow);
        element.tabIndex = -1;
        element.textContent = row.text;
        this.activating(element, () => m._kw_choose_row(this.win, row.row));
        list.element.append(element);
        return element;
      });
    }
    rows.forEach((row, index) => {
      Page.place(list.rows[index], row, list.box);
      list.rows[index].setAttribute('aria-selected', row.row === selected ? 'true' : 'false');
      list.rows[index].setAttribute('aria-disabled', enabled ? 'false' : 'true');
    });
  }

  updateAccess() {
    const state = this.state();
    const root = document.getElementById('access');
    if (!this.accessParts) {
      this.accessParts = new Map();
      for (const control of state.controls) {
        const element = this.makeAccessElement(control);
        root.append(element);
        this.accessParts.set(control.name, { element });
      }
      this.placeAccess();
    }
    for (const control of state.controls) {
      const part = this.accessParts.get(control.name), element = part.element;
      part.box = control;
      // A control the layout leaves out, or an offer that does not stand, is not there.
      element.hidden = !control.visible;
      Page.place(element, control);
      if (control.ariaRole === 'grid') {
        this.updateCells(part, state.cells);
      } else if (control.ariaRole === 'listbox') {
        this.updateListRows(part, state.listRows, state.listRow, control.enabled);
        element.setAttribute('aria-disabled', control.enabled ? 'false' : 'true');
      } else if (control.text !== undefined && !control.ariaName && element.textContent !== control.text) {
        element.textContent = control.text;  // a caption names its button; a label shows as text
      }
      if (control.ariaRole === 'button') {
        element.setAttribute('aria-disabled', control.enabled ? 'false' : 'true');
        if (control.toggle) element.setAttribute('aria-pressed', control.down ? 'true' : 'false');
      }
    }
  }
}

// ---- Start ----

// The game the browser keeps: null for none; { unreadable } holding what is stored when the page
// cannot read it (storage edited, or left by another version), which is kept aside, not lost.
function readKeptGame() {
  let stored = null;
  try {
    stored = localStorage.getItem(keptGameKey);
  } catch (error) {
    return null;  // no storage to read: nothing was kept
  }
  if (stored === null) return null;
  try {
    const kept = JSON.parse(stored);
    if (!kept || typeof kept.bytes !== 'string') throw new TypeError('no game kept');
    return {
      stored,
      array: Uint8Array.from(atob(kept.bytes), (ch) => ch.charCodeAt(0)),
      name: String(kept.name || ''),
      changed: kept.changed !== false,  // unknown: ask before it is thrown away
    };
  } catch (error) {
    return { unreadable: stored };
  }
}

// A kept game that did not come back, where the next game kept leaves it.
function keepAside(stored) {
  try {
    localStorage.setItem(asideGameKey, stored);
  } catch (error) { /* no room for it either: it stays where it was until a game is kept */ }
}

// The program: its script, which stands in the page before this one, and its WebAssembly, which
// the page's head began to compile as it arrived, handed to the script in place of its own fetch.
function loadProgram(page) {
  return new Promise((resolve, reject) => {
    const instantiateWasm = (imports, receive) => {
      window.kwadrixProgram.then((module) => {
        page.program = module;  // compiled once, for the workers too
        return WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module));
      }).catch(reject);
      return {};  // the exports come later, through receive
    };
    createKwadrix({ page, instantiateWasm }).then(resolve, reject);
  });
}

// The program and the fonts load at once; the window is made once both are in. Its pictures are
// loaded as it first draws them, and drawn when they come.
async function start() {
  const page = new Page(pageLanguage());
  window.kwadrix = page;  // for the scenario driver and the console
  const loads = Promise.all([loadProgram(page), loadFonts()]);
  // Read while the rest loads: the first use of the browser's storage can take a while.
  const kept = readKeptGame();
  const [module] = await loads;
  page.start(module, kept);
  document.getElementById('client').focus();
  document.body.dataset.ready = 'true';
  // What only later work needs waits until the first frame is shown: the worker that waits for
  // new puzzles, and the service worker's copy of the site, each of which loads files.
  requestAnimationFrame(() => setTimeout(() => {
    page.keepSpareWorker();
    if ('serviceWorker' in navigator && location.protocol !== 'file:')
      navigator.serviceWorker.register('sw.js').catch(() => {});
  }, 0));
}

start();
