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
import { mkdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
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
  const args = ['--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--autoplay-policy=document-user-activation-required'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  // Playwright lets pages play sound without a gesture; a browser does not.
  return chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args,
    ignoreDefaultArgs: ['--autoplay-policy=no-user-gesture-required'],
  });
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

// What a screenshot shows, in the whole picture or in a box (x, y, width, height): how
// many colours, and for each wanted colour how many pixels are near it and the bands of
// rows it fills with at least `least` pixels, top down, each with its middle (where the
// buttons of that colour are). The page decodes the PNG itself (no image library here).
async function survey(page, png, wanted, box = null, least = 30) {
  return page.evaluate(async ({ data, wanted, box, least }) => {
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
    const distinct = new Set();
    const found = wanted.map(() => ({ count: 0, bands: [], open: null }));
    for (let y = 0; y < bh; y++) {
      const rows = wanted.map(() => ({ n: 0, sx: 0 }));
      for (let x = 0; x < bw; x++) {
        const i = 4 * (y * bw + x);
        if (i % 28 === 0) distinct.add((px[i] >> 3) << 10 | (px[i + 1] >> 3) << 5 | (px[i + 2] >> 3));
        wanted.forEach((w, k) => {
          if (Math.abs(px[i] - w[0]) + Math.abs(px[i + 1] - w[1]) + Math.abs(px[i + 2] - w[2]) < 24) {
            rows[k].n++;
            rows[k].sx += bx + x;
          }
        });
      }
      found.forEach((f, k) => {
        f.count += rows[k].n;
        if (rows[k].n < least) {
          f.open = null;
          return;
        }
        if (!f.open) f.bands.push(f.open = { top: by + y, bottom: by + y, sx: 0, n: 0 });
        f.open.bottom = by + y;
        f.open.sx += rows[k].sx;
        f.open.n += rows[k].n;
      });
    }
    const colours = found.map((f) => ({
      count: f.count,
      bands: f.bands.map((b) => ({ x: b.sx / b.n, y: (b.top + b.bottom) / 2, height: b.bottom - b.top + 1 })),
    }));
    return { distinct: distinct.size, colours };
  }, { data: png.toString('base64'), wanted, box, least });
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

// A press and its release in the same frame are no tap for the game: a finger rests
// a moment.
async function tap(page, x, y) {
  await page.mouse.click(x, y, { delay: 100 });
  await page.waitForTimeout(700);
}

// Buys the first upgrade with stars: UPGRADES (the purple button under PLAY), the
// topmost green price, then the back key home.
async function buyAnUpgrade(page, play) {
  const home = (await survey(page, await page.screenshot(), [colours.upgrades])).colours[0].bands
    .filter((b) => b.y > play.y);
  if (!check(home.length > 0, 'the home screen has its UPGRADES button under PLAY')) return;
  await tap(page, home[0].x, home[0].y);
  const prices = (await survey(page, await page.screenshot({ path: path.join(outDir, 'upgrades.png') }), [colours.play]))
    .colours[0].bands.filter((b) => b.height > 20);
  if (!check(prices.length > 0, 'the upgrades show their prices')) return;
  await tap(page, prices[0].x, prices[0].y);
  await page.keyboard.press('Escape');
  await page.waitForTimeout(700);
}

// Nothing is evaluated in the page until the game has opened its window and its audio:
// Playwright's evaluations count as a user gesture, and an audio context made after
// one would start running without the first touch.
async function openGame(page, query = '') {
  const windowUp = page.waitForEvent('console', { predicate: (m) => /renderer:/.test(m.text()), timeout: 30000 });
  await page.goto(kBase + 'index.html' + query);
  await windowUp;
  await page.waitForFunction(() => window.Module && Module.veltraxFrames && Module.veltraxFrames.firstFrameMs >= 0,
    null, { timeout: 30000 });
}

// The home screen is up once the PLAY button's green fills its place.
async function waitForHome(page, name) {
  const deadline = Date.now() + 20000;
  const play = await playButton(page);
  for (;;) {
    const shot = await page.screenshot({ path: path.join(outDir, name) });
    const a = await survey(page, shot, [colours.play], play.box);
    const whole = await survey(page, shot, []);
    const home = { play, distinct: whole.distinct, green: a.colours[0].count / (play.box[2] * play.box[3]) };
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
  // A look every 2.5 s while the finger moves; rocks come in waves, so the busiest
  // look is kept (play.png) and checked for rocks and the tank.
  const start = Date.now();
  let best = { rocks: -1, track: 0, png: null };
  for (let t = 0, next = 2500; Date.now() - start < 10000; t++) {
    const x = kPhone.width * (0.5 + 0.35 * Math.sin(t / 12));
    await page.mouse.move(x, y, { steps: 2 });
    await page.waitForTimeout(30);
    if (Date.now() - start < next) continue;
    next += 2500;
    const png = await page.screenshot();
    const counts = (await survey(page, png, [colours.track, ...colours.rocks])).colours.map((c) => c.count);
    const rocks = counts.slice(1).reduce((sum, n) => sum + n, 0);
    if (rocks > best.rocks) best = { rocks, track: counts[0], png };
  }
  await page.mouse.up();
  writeFileSync(path.join(outDir, 'play.png'), best.png);
  check(best.track > 50, `the tank's tracks show in play (${best.track} pixels)`);
  check(best.rocks > 200, `rocks show in play (${best.rocks} pixels)`);
  const audioAfter = await page.evaluate(() => (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'));
  check(audioBefore === 'suspended' && audioAfter === 'running',
    `audio waits for the first touch and then runs (${audioBefore} before, ${audioAfter} after)`);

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
  // The upgrade spent stars (play may have earned a few back), so they are no longer a
  // new game's 500 and must come back as they were; so must the level, which the saved
  // state holds once play has changed it.
  check(typeof before.STARS === 'number' && before.STARS < 500, `the upgrade spent stars (${before.STARS} left)`);
  check(before.STARS === after.STARS, `the stars survive a reload (${before.STARS} -> ${after.STARS})`);
  const level = (state) => (/"level":(\d+)/.exec(state || '{"level":1}') || [])[1];
  check(level(before.SAVED_STATE) === level(after.SAVED_STATE),
    `the level survives a reload (${level(before.SAVED_STATE)} -> ${level(after.SAVED_STATE)})`);
  // The new start may adjust some (retries, difficulty), but it finds every one.
  const lost = Object.keys(before).filter((k) => !(k in after));
  check(lost.length === 0, `all ${Object.keys(before).length} saved keys are found after the reload` +
    (lost.length ? `; lost: ${lost.join(', ')}` : ''));
  await waitForHome(page, 'home-after-reload.png');
  check(errors.length === 0, `the console carries no error${errors.length ? ': ' + errors.join(' | ') : ''}`);
  await context.close();
}

// The remote configuration comes through the browser's fetch: a served document is
// loaded and used, a missing one is reported with its HTTP status.
async function remoteConfig(browser) {
  writeFileSync(path.join(outDir, 'config.json'), JSON.stringify({ entries: { show_waves: 'true' } }));
  const base = path.relative(path.join(root, 'build-web'), outDir);
  for (const [file, expected] of [['config.json', /Remote data loaded and ready for use/],
    ['missing.json', /Remote config fetch from .*missing\.json: HTTP status 404/]]) {
    const context = await browser.newContext({ viewport: kPhone });
    const page = await context.newPage();
    const seen = page.waitForEvent('console', { predicate: (m) => expected.test(m.text()), timeout: 20000 })
      .then(() => true, () => false);
    await openGame(page, `?remote-config=${encodeURIComponent(kBase + base + '/' + file)}`);
    check(await seen, `remote config ${file}: the log says ${expected}`);
    await context.close();
  }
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
  await remoteConfig(browser);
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
