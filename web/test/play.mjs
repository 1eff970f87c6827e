// Plays the browser build in a real browser: the system's Chromium, headless, emulating a phone
// (a 412 x 915 touch screen at 2.6 device pixels per CSS pixel), with SwiftShader's software
// WebGL 2. Fingers go down on the canvas through the DevTools protocol's touch events, so the
// game sees them the way a phone's browser hands them over; what the game shows and logs is read
// from the page. Screenshots go beside the served folder (build/web/screenshots).
//   node play.mjs OUT_DIR
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import puppeteer from 'puppeteer-core';

const out = path.resolve(process.argv[2] || '../../build/web/out');
const shotDir = path.join(path.dirname(out), 'screenshots');
const phone = { width: 412, height: 915, deviceScaleFactor: 2.6, isMobile: true, hasTouch: true };
const phoneAgent =
  'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/156.0.0.0 Mobile Safari/537.36';

// $CHROMIUM, else the first browser of these on the PATH.
function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch {}
  }
  throw new Error('no Chromium on the PATH (install Debian\'s chromium, or set CHROMIUM)');
}

// The folder as a web server would serve it; WebAssembly needs its own MIME type to stream.
function serve(dir) {
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                  '.data': 'application/octet-stream' };
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const file = path.join(dir, name === '/' ? 'index.html' : path.normalize(name));
    if (!file.startsWith(dir)) { res.writeHead(403); res.end(); return; }
    fs.readFile(file, (err, body) => {
      if (err) { res.writeHead(404); res.end(); return; }
      res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
      res.end(body);
    });
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

async function launch() {
  const args = ['--disable-gpu', '--disable-background-networking', '--disable-component-update',
    '--disable-sync', '--no-first-run', '--disable-quic', '--use-gl=angle', '--use-angle=swiftshader',
    '--enable-unsafe-swiftshader', '--autoplay-policy=no-user-gesture-required'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'bogwood-chromium-'));
  const browser = await puppeteer.launch({ executablePath: findChromium(), headless: true, args,
                                           userDataDir: profile, protocolTimeout: 120000 });
  browser.profile = profile;
  return browser;
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// A page of its own, dressed as a phone; `before` runs in it ahead of the page's own scripts.
async function phonePage(context, before) {
  const page = await context.newPage();
  await page.setUserAgent(phoneAgent);
  await page.setViewport(phone);
  if (before) await page.evaluateOnNewDocument(before);
  page.on('pageerror', (e) => console.log(`  page error: ${e.message}`));
  page.touch = await page.createCDPSession();
  return page;
}

async function waitFor(page, what, test, seconds = 60) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const value = await page.evaluate(test).catch(() => null);
    if (value) return value;
    if (Date.now() > end) {
      const tail = await page.evaluate(() => (window.bwLog || []).slice(-15).join('\n')).catch(() => '');
      throw new Error(`timed out after ${seconds} s waiting for ${what}; the log ends:\n${tail}`);
    }
    await sleep(200);
  }
}

// The control once it is active and on a canvas: its centre and size in CSS pixels.
function waitForControl(page, name, seconds) {
  return waitFor(page, `control ${name}`, new Function(`
    if (!window.bw || window.bwState !== 'running') return null;
    try { return / active=1/.test(bw.describe(${JSON.stringify(name)})) ? bw.locate(${JSON.stringify(name)}) : null; }
    catch (e) { return null; }`), seconds);
}

async function touch(page, type, points) {
  await page.touch.send('Input.dispatchTouchEvent', {
    type, touchPoints: points.map((p, i) => ({ x: p.x, y: p.y, id: p.id ?? i, radiusX: 4, radiusY: 4, force: 1 })),
  });
}

// Lets the game play `count` frames, so a finger's events fall in frames of their own however
// slowly the frames come.
function frames(page, count = 2) {
  return page.evaluate((n) => new Promise((resolve) => {
    const next = () => (n-- > 0 ? requestAnimationFrame(next) : resolve());
    next();
  }), count);
}

async function tap(page, name, seconds = 60) {
  const at = await waitForControl(page, name, seconds);
  await touch(page, 'touchStart', [at]);
  await frames(page);
  await touch(page, 'touchEnd', []);
  await frames(page);
  return at;
}

// The panel's button answers a while after it shows: tapped until the panel has gone.
async function tapAway(page, name, seconds = 120) {
  await waitForControl(page, name, seconds);
  const inactive = new Function(`return / active=0/.test(bw.describe(${JSON.stringify(name)}))`);
  for (let i = 0; i < 10; ++i) {
    await sleep(1000);
    await tap(page, name, 5).catch(() => {});
    if (await waitFor(page, `${name} to go`, inactive, 3).catch(() => false)) return;
  }
  throw new Error(`${name} stays up however often it is tapped`);
}

async function drag(page, from, to, steps = 8) {
  await touch(page, 'touchStart', [from]);
  for (let i = 1; i <= steps; ++i) {
    await frames(page);
    await touch(page, 'touchMove', [{ x: from.x + (to.x - from.x) * i / steps, y: from.y + (to.y - from.y) * i / steps }]);
  }
  await frames(page);
  await touch(page, 'touchEnd', []);
  await frames(page);
}

async function describe(page, name) {
  return page.evaluate((n) => bw.describe(n), name);
}

async function truckPosition(page) {
  const line = await describe(page, 'Truck');
  const m = / at=(-?[\d.e+-]+),(-?[\d.e+-]+),(-?[\d.e+-]+)/.exec(line);
  if (!m) throw new Error(`no position for the truck: ${line}`);
  return m.slice(1, 4).map(Number);
}

// The store as --print-store prints it, read through the page.
async function store(page) {
  const before = await page.evaluate(() => bwLog.length);
  await page.evaluate(() => bw.printStore());
  const lines = await page.evaluate((from) => bwLog.slice(from), before);
  const keys = {};
  for (const line of lines) {
    const [key, type, value] = line.split('\t');
    if (value !== undefined) keys[key] = Number(value);
  }
  return keys;
}

async function logLines(page, pattern) {
  return page.evaluate((p) => bwLog.filter((l) => new RegExp(p).test(l)), pattern.source);
}

// Frame intervals the page sees over `seconds`: the browser calls the game's frame once per
// animation frame, so this is the time a frame of the game takes, at 60 per second at best.
async function frameTime(page, seconds = 5) {
  return page.evaluate((ms) => new Promise((resolve) => {
    const gaps = [];
    let last = performance.now();
    const started = last;
    const tick = (now) => {
      gaps.push(now - last);
      last = now;
      if (now - started < ms) requestAnimationFrame(tick);
      else {
        gaps.sort((a, b) => a - b);
        resolve({ median: gaps[Math.floor(gaps.length / 2)], frames: gaps.length });
      }
    };
    requestAnimationFrame(tick);
  }), seconds * 1000);
}

async function screenshot(page, name) {
  const file = path.join(shotDir, name);
  await page.screenshot({ path: file });
  return file;
}

async function load(page, url) {
  await page.goto(url, { waitUntil: 'load' });
  await waitFor(page, 'the game to run', () => window.bwState === 'running' || window.bwState === 'no-webgl2'
    || window.bwState === 'aborted', 120);
}

function assert(ok, message) {
  if (!ok) throw new Error(message);
}

const figures = [];

const cases = [
  {
    name: 'a browser without WebGL 2 is told so on the page',
    async run(browser, url) {
      const context = await browser.createBrowserContext();
      const page = await phonePage(context, () => {
        const real = HTMLCanvasElement.prototype.getContext;
        HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
          return kind === 'webgl2' ? null : real.call(this, kind, ...rest);
        };
      });
      await load(page, url);
      const text = await page.evaluate(() => document.getElementById('status').textContent);
      assert(await page.evaluate(() => window.bwState) === 'no-webgl2', 'the page went on without WebGL 2');
      assert(/needs WebGL 2/.test(text), `the page says "${text}"`);
      await context.close();
    },
  },
  {
    name: 'a phone taps into level 1, drives by touch, finishes the stage, and the progress outlives a reload',
    async run(browser, url) {
      const context = await browser.createBrowserContext();
      const page = await phonePage(context);
      await load(page, url);
      await waitForControl(page, 'StartButton', 120);
      await sleep(500);
      await screenshot(page, 'start-screen.png');
      await tap(page, 'StartButton');
      await tapAway(page, 'QP_ContinueButton');
      await waitForControl(page, 'NewGameButton', 60);
      await sleep(1000);
      await screenshot(page, 'main-menu.png');
      await tap(page, 'NewGameButton');
      await tap(page, '0');
      await waitForControl(page, 'Gas', 240);
      await sleep(2000);

      // Level 1 standing at the first stage's start, both ways up; the canvas follows the turn.
      await screenshot(page, 'level1-portrait.png');
      figures.push(['level 1, phone portrait 1071 x 2379 px', await frameTime(page)]);
      await page.setViewport({ ...phone, width: phone.height, height: phone.width, isLandscape: true });
      await frames(page, 3);
      const canvas = await page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
      assert(canvas[0] > canvas[1], `the canvas did not turn with the screen: ${canvas}`);
      await sleep(1000);
      await screenshot(page, 'level1-landscape.png');
      figures.push(['level 1, phone landscape 2379 x 1071 px', await frameTime(page)]);
      await page.setViewport({ width: 1280, height: 720, deviceScaleFactor: 1, isMobile: true, hasTouch: true, isLandscape: true });
      await sleep(1500);
      figures.push(['level 1, 1280 x 720 px', await frameTime(page)]);
      await page.setViewport(phone);
      await sleep(1500);

      // The first stage starts at P. The finger goes down on the knob, just inside the top of
      // the slide, and slides it to D; then it holds the gas.
      const slide = await waitForControl(page, 'GearSlider', 30);
      const d = await waitForControl(page, 'GearMarkD', 30);
      await drag(page, { x: slide.x, y: slide.y - slide.height / 2 + 3 }, { x: slide.x, y: d.y });
      await waitFor(page, 'the knob at D', () => /value=3\b/.test(bw.describe('GearSlider')), 20);
      const start = await truckPosition(page);
      const where = await waitForControl(page, 'Gas', 10);
      await touch(page, 'touchStart', [where]);
      await sleep(6000);
      await touch(page, 'touchEnd', []);
      const moved = await truckPosition(page);
      const distance = Math.hypot(moved[0] - start[0], moved[2] - start[2]);
      assert(distance > 2, `the truck moved ${distance.toFixed(2)} m on the gas`);

      // The first stage's gate is close: driven through, the finish panel's Next shows. Where
      // the truck has not got there yet, "n" finishes the stage, as it does on a desktop.
      const byDriving = await waitFor(page, 'the finish panel', () => / active=1/.test(bw.describe('NextLevel')), 20)
        .then(() => true, () => false);
      if (!byDriving) {
        await page.keyboard.press('n');
        await waitForControl(page, 'NextLevel', 60);
      }
      console.log(`  the truck moved ${distance.toFixed(1)} m in 6 s on the gas; the stage finished ${byDriving ? 'by driving' : 'by "n"'}`);
      await sleep(1000);
      const saved = await store(page);
      assert(saved.Level1 >= 1 && saved.Money > 0, `the store after the stage: ${JSON.stringify(saved)}`);
      console.log(`  graphics quality ${saved.Qlty}, for ${(await logLines(page, /\] device:/))[0]}`);

      await page.reload({ waitUntil: 'load' });
      await waitFor(page, 'the game to run again', () => window.bwState === 'running', 120);
      await waitForControl(page, 'StartButton', 120);
      const kept = await store(page);
      for (const key of ['Level1', 'Money', 'Stage'])
        assert(kept[key] === saved[key], `${key} was ${saved[key]} before the reload and is ${kept[key]} after`);
      assert((await logLines(page, /storage:/)).length === 0, 'a storage complaint with storage working');
      await context.close();
    },
  },
  {
    name: 'the game speaks the browser\'s language',
    async run(browser, url) {
      const context = await browser.createBrowserContext();
      const page = await phonePage(context, () => {
        Object.defineProperty(navigator, 'languages', { get: () => ['tr-TR', 'tr'], configurable: true });
      });
      await load(page, url);
      await waitFor(page, 'the language line', () => bwLog.some((l) => /language:/.test(l)), 120);
      const lines = await logLines(page, /language:/);
      assert(lines.every((l) => /language:Turkish/.test(l)), `the log says ${JSON.stringify(lines.slice(0, 3))}`);
      await context.close();
    },
  },
  {
    name: 'with no lasting storage the game runs and says progress will not be kept',
    async run(browser, url) {
      const context = await browser.createBrowserContext();
      const page = await phonePage(context, () => {
        Object.defineProperty(window, 'indexedDB', { get: () => undefined, configurable: true });
      });
      await load(page, url);
      await tap(page, 'StartButton', 120);
      await waitForControl(page, 'QP_ContinueButton', 120);
      const lines = await logLines(page, /storage:/);
      assert(lines.length === 1 && /progress will not be kept/.test(lines[0]), `the log says ${JSON.stringify(lines)}`);
      const notice = await page.evaluate(() => document.getElementById('notice').textContent);
      assert(/progress will not be kept/.test(notice), `the page says "${notice}"`);
      await context.close();
    },
  },
  {
    name: 'a full storage quota is one log line and the game goes on',
    async run(browser, url) {
      const context = await browser.createBrowserContext();
      const page = await phonePage(context, () => {
        const put = IDBObjectStore.prototype.put;
        IDBObjectStore.prototype.put = function (...args) {
          if (window.bwQuotaFull) throw new DOMException('the quota is full', 'QuotaExceededError');
          return put.apply(this, args);
        };
      });
      await load(page, url);
      await waitForControl(page, 'StartButton', 120);
      await page.evaluate(() => { window.bwQuotaFull = true; });
      await tap(page, 'StartButton');
      await tapAway(page, 'QP_ContinueButton');
      await tap(page, 'NewGameButton', 60);
      await waitForControl(page, '0', 60);
      const lines = await logLines(page, /storage:/);
      assert(lines.length === 1 && /could not save to the browser/.test(lines[0]) && /quota/i.test(lines[0]),
             `the log says ${JSON.stringify(lines)}`);
      await context.close();
    },
  },
];

fs.mkdirSync(shotDir, { recursive: true });
const server = await serve(out);
const url = `http://127.0.0.1:${server.address().port}/`;
const browser = await launch();
let failed = 0;
try {
  console.log(`web-test: ${await browser.version()} on ${out}`);
  for (const c of cases) {
    const started = Date.now();
    try {
      await c.run(browser, url);
      console.log(`ok   ${c.name} (${((Date.now() - started) / 1000).toFixed(0)} s)`);
    } catch (e) {
      ++failed;
      console.log(`FAIL ${c.name}\n  ${String(e.message || e).replace(/\n/g, '\n  ')}`);
    }
  }
} finally {
  await browser.close();
  server.close();
  fs.rmSync(browser.profile, { recursive: true, force: true });
}
for (const [what, t] of figures) console.log(`frame time, ${what}: ${t.median.toFixed(1)} ms median over ${t.frames} frames`);
console.log(`screenshots in ${shotDir}`);
process.exit(failed ? 1 : 0);
