// site.mjs: the browser edition's site served on a free port of 127.0.0.1, and headless
// Chromium opened on it: shared by the page driver, the page's tests and its benchmarks.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

export const chromiumFlags = ['--headless=new', '--no-sandbox', '--disable-gpu', '--disable-quic',
  '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync',
  '--font-render-hinting=none'];

const mimeTypes = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript',
  '.css': 'text/css', '.json': 'application/json', '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm', '.ttf': 'font/ttf', '.woff2': 'font/woff2', '.bmp': 'image/bmp', '.png': 'image/png',
};

// The site's files, and nothing outside its folder. root is the folder, or a function that names
// the one to serve now (a site published anew); headers go with every file.
export function serveSite(root, headers = {}) {
  const folder = typeof root === 'function' ? root : () => root;
  const server = http.createServer((request, response) => {
    const root = folder();
    const url = new URL(request.url, 'http://localhost');
    let file = path.normalize(path.join(root, decodeURIComponent(url.pathname)));
    if (!file.startsWith(path.normalize(root + path.sep)) && file !== path.normalize(root)) {
      response.writeHead(403).end();
      return;
    }
    if (fs.existsSync(file) && fs.statSync(file).isDirectory()) file = path.join(file, 'index.html');
    fs.readFile(file, (error, data) => {
      if (error) {
        response.writeHead(404).end();
        return;
      }
      response.writeHead(200, { 'Content-Type': mimeTypes[path.extname(file)] || 'application/octet-stream', ...headers });
      response.end(data);
    });
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// Debian's Chromium, headless, with no network of its own; extra flags (--accept-lang=...) added.
export async function launchChromium({ executablePath = '/usr/bin/chromium', flags = [] } = {}) {
  return puppeteer.launch({ executablePath, headless: true, args: [...chromiumFlags, ...flags] });
}

// What the page's Content-Security-Policy refused, in every page opened here, as the browser
// reports it to the page: the page must never ask for anything its policy does not allow.
const refused = [];

// The refusals reported since the last call, which it takes. Workers report their own to
// themselves, and are not heard here.
export function policyViolations() {
  return refused.splice(0);
}

// Throws when anything was refused since the last look, naming each refusal.
export function assertNoPolicyViolations() {
  const found = policyViolations();
  if (found.length > 0) {
    throw new Error(`the page's Content-Security-Policy refused:\n${found.map((v) =>
      `  ${v.directive} ${v.blocked || '(inline)'} at ${v.source}:${v.line}${v.sample ? ` (${v.sample})` : ''} on ${v.page}`).join('\n')}`);
  }
}

// A new page that reports its refusals, at the size given, not yet on any address: a test that
// sets the page up before it loads goes on from here, others open it with openPage.
export async function newPage(browser, { width = 760, height = 760, scale = 1, mobile = false } = {}) {
  const page = await browser.newPage();
  page.on('pageerror', (error) => process.stderr.write(`page error: ${error.message}\n`));
  await page.exposeFunction('kwadrixPolicyViolation', (violation) => refused.push(violation));
  // Before any of the page's own scripts, so that a refusal while it loads is heard too.
  await page.evaluateOnNewDocument(() => {
    addEventListener('securitypolicyviolation', (event) => window.kwadrixPolicyViolation({
      page: location.href, directive: event.effectiveDirective, blocked: event.blockedURI,
      source: event.sourceFile, line: event.lineNumber, sample: event.sample,
    }));
  });
  await page.setViewport({ width, height, deviceScaleFactor: scale, isMobile: mobile, hasTouch: mobile });
  return page;
}

// The accessibility tree as Chromium hands it to a screen reader, every node in it with its
// parent; and whether a node lies inside another.
export async function accessibilityTree(page) {
  const nodes = [];
  const walk = (node, parent) => {
    const kept = { ...node, parent };
    nodes.push(kept);
    for (const child of node.children || []) walk(child, kept);
  };
  walk(await page.accessibility.snapshot({ interestingOnly: false }), null);
  return nodes;
}

export function inside(node, ancestor) {
  for (let at = node.parent; at; at = at.parent) if (at === ancestor) return true;
  return false;
}

// use(context) in a browser context of its own (its own storage, downloads and service worker),
// closed after.
export async function inNewContext(browser, use) {
  const context = await browser.createBrowserContext();
  try {
    return await use(context);
  } finally {
    await context.close();
  }
}

// Opens the page and waits until its window is made.
export async function openPage(browser, address, view = {}) {
  const page = await newPage(browser, view);
  await page.goto(address);
  await page.waitForSelector('body[data-ready=true]', { timeout: 30000 });
  return page;
}
