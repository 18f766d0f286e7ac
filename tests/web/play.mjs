// Plays the browser build in Debian's Chromium (headless, driven by playwright-core):
// the home screen draws with its PLAY button, PLAY starts a level, holding and dragging
// in the lower screen for 10 s steers the tank among the rocks, a reload keeps the
// level and the stars, and the console stays free of errors. A second tab is told the
// game is open elsewhere.
//
//   node tests/web/play.mjs [--out FOLDER] [--figures]
// needs build-web/ (scripts/web); serves it itself through scripts/serve-web. With
// --figures it also measures the start-up, the download size and 60 s of bot frames and
// takes the phone and desktop screenshots.
import { chromium } from 'playwright-core';
import { spawn } from 'node:child_process';
import { mkdirSync, readFileSync, statSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const argv = process.argv.slice(2);
const outDir = argv.includes('--out') ? argv[argv.indexOf('--out') + 1] : path.join(root, 'build-web/test');
const figures = argv.includes('--figures');
mkdirSync(outDir, { recursive: true });

const kPort = 18000 + (process.pid % 1000);
const kBase = `http://127.0.0.1:${kPort}/`;
const kPhone = { width: 412, height: 915 };
const kDesktop = { width: 1440, height: 900 };
const colours = {
  play: [0x43, 0xa0, 0x47],  // the primary button
  upgrades: [0x8e, 0x24, 0xaa],  // the premium button
  rocks: [[0x7e, 0xd9, 0x57], [0x4f, 0xc3, 0xf7], [0xff, 0xa7, 0x26], [0xef, 0x53, 0x50]],
  track: [0x37, 0x47, 0x4f],
};

const failures = [];
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures.push(what);
  return ok;
}

function startServer() {
  const server = spawn(path.join(root, 'scripts/serve-web'), [String(kPort)], { stdio: ['ignore', 'ignore', 'pipe'] });
  let log = '';
  server.stderr.on('data', (d) => { log += d; });
  return { server, log: () => log };
}

async function waitForServer() {
  for (let i = 0; i < 100; i++) {
    try {
      if ((await fetch(kBase + 'index.html')).ok) return;
    } catch { /* not up yet */ }
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error('scripts/serve-web did not answer');
}

// Chromium refuses its sandbox to root; anyone else keeps it.
function launch() {
  const args = ['--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--autoplay-policy=user-gesture-required'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true, args });
}

// Console errors and uncaught page errors, kept per page; the whole console is shown
// when a check fails.
const consoleLines = [];
function watch(page) {
  const errors = [];
  page.on('console', (m) => {
    consoleLines.push(`[${m.type()}] ${m.text()}`);
    if (m.type() === 'error') errors.push(m.text());
  });
  page.on('pageerror', (e) => {
    consoleLines.push(`[pageerror] ${e}\n${e.stack}`);
    errors.push(String(e));
  });
  return errors;
}

// Counts the screenshot's pixels near each colour, in the whole picture or in a box
// (x, y, width, height); the page decodes the PNG itself (no image library here).
async function analyse(page, png, wanted, box = null) {
  return page.evaluate(async ({ data, wanted, box }) => {
    const img = new Image();
    img.src = 'data:image/png;base64,' + data;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.width;
    c.height = img.height;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const [bx, by, bw, bh] = box ? box.map(Math.round) : [0, 0, c.width, c.height];
    const px = g.getImageData(bx, by, bw, bh).data;
    const counts = wanted.map(() => 0);
    const distinct = new Set();
    for (let i = 0; i < px.length; i += 4) {
      if (i % 28 === 0) distinct.add((px[i] >> 3) << 10 | (px[i + 1] >> 3) << 5 | (px[i + 2] >> 3));
      for (let k = 0; k < wanted.length; k++) {
        const w = wanted[k];
        if (Math.abs(px[i] - w[0]) + Math.abs(px[i + 1] - w[1]) + Math.abs(px[i + 2] - w[2]) < 24) counts[k]++;
      }
    }
    return { counts, distinct: distinct.size };
  }, { data: png.toString('base64'), wanted, box });
}

// A point of the canvas given as fractions of its width and height from the top left.
async function onCanvas(page, fx, fy) {
  const [left, top, width, height] = await page.evaluate(() => {
    const b = document.getElementById('canvas').getBoundingClientRect();
    return [b.left, b.top, b.width, b.height];
  });
  return { x: left + width * fx, y: top + height * fy, width, height };
}

// Where the PLAY button sits: centred, 42 % of the canvas's height up from its bottom,
// 560 x 190 of the 1080 x 1920 reference.
async function playButton(page) {
  const { x, y, width, height } = await onCanvas(page, 0.5, 1 - 0.42);
  const w = width * 560 / 1080, h = height * 190 / 1920;
  return { x, y, box: [x - w / 2, y - h / 2, w, h] };
}

// The bands of rows where a colour fills at least `least` pixels of a row, top down,
// each with its middle: where the buttons of that colour are.
async function bands(page, png, colour, least = 30) {
  return page.evaluate(async ({ data, colour, least }) => {
    const img = new Image();
    img.src = 'data:image/png;base64,' + data;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.width;
    c.height = img.height;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const px = g.getImageData(0, 0, c.width, c.height).data;
    const found = [];
    let band = null;
    for (let y = 0; y < c.height; y++) {
      let n = 0, sx = 0;
      for (let x = 0; x < c.width; x++) {
        const i = 4 * (y * c.width + x);
        if (Math.abs(px[i] - colour[0]) + Math.abs(px[i + 1] - colour[1]) + Math.abs(px[i + 2] - colour[2]) < 24) {
          n++;
          sx += x;
        }
      }
      if (n >= least) {
        if (!band) found.push(band = { top: y, bottom: y, sx: 0, n: 0 });
        band.bottom = y;
        band.sx += sx;
        band.n += n;
      } else {
        band = null;
      }
    }
    return found.map((b) => ({ x: b.sx / b.n, y: (b.top + b.bottom) / 2, height: b.bottom - b.top + 1 }));
  }, { data: png.toString('base64'), colour, least });
}

// A press and its release in the same frame are no tap for the game: a finger rests
// a moment.
async function tap(page, x, y) {
  await page.mouse.click(x, y, { delay: 100 });
  await page.waitForTimeout(700);
}

// Buys the first upgrade with stars: UPGRADES (the purple button under PLAY), the
// topmost green price, then the back key home.
async function buyAnUpgrade(page, play) {
  const home = (await bands(page, await page.screenshot(), colours.upgrades)).filter((b) => b.y > play.y);
  if (!check(home.length > 0, 'the home screen has its UPGRADES button under PLAY')) return;
  await tap(page, home[0].x, home[0].y);
  const prices = (await bands(page, await page.screenshot({ path: path.join(outDir, 'upgrades.png') }), colours.play))
    .filter((b) => b.height > 20);
  if (!check(prices.length > 0, 'the upgrades show their prices')) return;
  await tap(page, prices[0].x, prices[0].y);
  await page.keyboard.press('Escape');
  await page.waitForTimeout(700);
}

async function openGame(page, query = '') {
  await page.goto(kBase + 'index.html' + query);
  await page.waitForFunction(() => window.Module && Module.veltraxFrames && Module.veltraxFrames.firstFrameMs >= 0,
    null, { timeout: 30000 });
}

// The home screen is up once the PLAY button's green fills its place.
async function waitForHome(page, name) {
  const deadline = Date.now() + 20000;
  const play = await playButton(page);
  for (;;) {
    const shot = await page.screenshot({ path: path.join(outDir, name) });
    const a = await analyse(page, shot, [colours.play], play.box);
    const whole = await analyse(page, shot, []);
    const home = { play, distinct: whole.distinct, green: a.counts[0] / (play.box[2] * play.box[3]) };
    if (home.green > 0.4 || Date.now() > deadline) return home;
    await page.waitForTimeout(250);
  }
}

async function saved(page) {
  await page.waitForFunction(() => {
    const s = Module.veltraxSaves;
    return s && !s.running && s.sent > 0;
  }, null, { timeout: 10000 });
  return JSON.parse(await page.evaluate(() => Module.UTF8ToString(Module._veltrax_saved_values())));
}

async function play(browser) {
  const context = await browser.newContext({ viewport: kPhone });
  const page = await context.newPage();
  const errors = watch(page);

  await openGame(page);
  const home = await waitForHome(page, 'home.png');
  check(home.distinct > 40, `the home screen is drawn (${home.distinct} colours)`);
  check(home.green > 0.4, `the PLAY button's green fills its place (${(100 * home.green).toFixed(0)} %)`);
  const audioBefore = await page.evaluate(() => (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'));

  // One upgrade bought with stars (UPGRADES, the first row's price, CLOSE), so the
  // stars differ from a new game's; then PLAY, and the finger down in the lower screen,
  // sweeping side to side for 10 s.
  await buyAnUpgrade(page, home.play);
  await waitForHome(page, 'home-after-upgrade.png');
  await tap(page, home.play.x, home.play.y);
  const y = kPhone.height * 0.85;
  await page.mouse.move(kPhone.width * 0.5, y);
  await page.mouse.down();
  const start = Date.now();
  for (let t = 0; Date.now() - start < 10000; t++) {
    const x = kPhone.width * (0.5 + 0.35 * Math.sin(t / 12));
    await page.mouse.move(x, y, { steps: 2 });
    await page.waitForTimeout(30);
  }
  const shot = await page.screenshot({ path: path.join(outDir, 'play.png') });
  await page.mouse.up();
  const a = await analyse(page, shot, [colours.track, ...colours.rocks]);
  const rockPixels = a.counts.slice(1).reduce((s, n) => s + n, 0);
  check(a.counts[0] > 50, `the tank's tracks show in play (${a.counts[0]} pixels)`);
  check(rockPixels > 200, `rocks show in play (${rockPixels} pixels)`);
  const audioAfter = await page.evaluate(() => (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'));
  check(audioAfter === 'running', `audio runs after the first touch (${audioBefore} before, ${audioAfter} after)`);

  // A second tab of the same origin is turned away while this one plays.
  const second = await context.newPage();
  await second.goto(kBase + 'index.html');
  await second.waitForTimeout(1000);
  const secondText = await second.evaluate(() => document.getElementById('message').textContent);
  check(/already open/.test(secondText), `a second tab says the game is open elsewhere ("${secondText}")`);
  const secondStarted = await second.evaluate(() => !!window.Module);
  check(!secondStarted, 'the second tab does not start the game');
  await second.close();

  // What the play saved, then the same after a reload.
  const before = await saved(page);
  await page.reload();
  await page.waitForFunction(() => window.Module && Module.veltraxFrames && Module.veltraxFrames.firstFrameMs >= 0,
    null, { timeout: 30000 });
  const after = JSON.parse(await page.evaluate(() => Module.UTF8ToString(Module._veltrax_saved_values())));
  check(before.STARS === 350, `the upgrade cost 150 of the 500 stars (${before.STARS} left)`);
  check(/"level":\d+/.test(before.SAVED_STATE || ''), `the level is saved (${before.SAVED_STATE})`);
  for (const key of ['STARS', 'SAVED_STATE']) {
    check(key in before && JSON.stringify(before[key]) === JSON.stringify(after[key]),
      `${key} survives a reload (${JSON.stringify(before[key])} -> ${JSON.stringify(after[key])})`);
  }
  const lost = Object.keys(before).filter((k) => !(k in after));
  check(lost.length === 0, `no saved key is lost in the reload${lost.length ? ': ' + lost.join(', ') : ''}`);
  await waitForHome(page, 'home-after-reload.png');
  check(errors.length === 0, `the console carries no error${errors.length ? ': ' + errors.join(' | ') : ''}`);
  await context.close();
}

function percentile(sorted, p) {
  return sorted[Math.min(sorted.length - 1, Math.floor(p * sorted.length))];
}

async function measure(browser) {
  let download = 0;
  for (const f of ['veltrax.wasm', 'veltrax.data', 'veltrax.js', 'index.html', 'page.js'])
    download += gzipSync(readFileSync(path.join(root, 'build-web', f))).length;
  console.log(`figure: download ${(download / 1e6).toFixed(2)} MB gzip (wasm ${(statSync(path.join(root, 'build-web/veltrax.wasm')).size / 1e6).toFixed(2)} MB raw)`);

  for (const [name, viewport] of [['phone', kPhone], ['desktop', kDesktop]]) {
    const context = await browser.newContext({ viewport });
    const page = await context.newPage();
    const t0 = Date.now();
    await openGame(page);
    const home = await waitForHome(page, `home-${name}.png`);
    console.log(`figure: ${name} ${viewport.width}x${viewport.height}: home screen after ${Date.now() - t0} ms` +
      ` (first frame ${(await page.evaluate(() => Module.veltraxFrames.firstFrameMs)).toFixed(0)} ms), PLAY ${(100 * home.green).toFixed(0)} % green`);
    await context.close();
  }

  const context = await browser.newContext({ viewport: kPhone });
  const page = await context.newPage();
  await openGame(page, '?bot&seed=3');
  await page.waitForTimeout(60000);
  const d = (await page.evaluate(() => Module.veltraxFrames.durations.slice(1))).sort((x, y) => x - y);
  console.log(`figure: bot 60 s: ${d.length} frames, median ${percentile(d, 0.5).toFixed(2)} ms, ` +
    `p99 ${percentile(d, 0.99).toFixed(2)} ms, worst ${d[d.length - 1].toFixed(2)} ms`);
  await page.screenshot({ path: path.join(outDir, 'bot.png') });
  await context.close();
}

const { server, log } = startServer();
let browser;
try {
  await waitForServer();
  browser = await launch();
  await play(browser);
  if (figures) await measure(browser);
} catch (e) {
  check(false, `the run went through: ${e.stack || e}`);
} finally {
  if (browser) await browser.close();
  server.kill();
}
if (failures.length) {
  console.log('console of the page, last lines:\n' + consoleLines.slice(-60).join('\n'));
  console.log(`${failures.length} check(s) failed; screenshots in ${outDir}`);
  if (/Traceback/.test(log())) console.log(log());
  process.exit(1);
}
console.log(`all checks passed; screenshots in ${outDir}`);
