// The browser build played as a phone (390 x 844 at 3x, touch) in Debian's headless Chromium: a new
// player taps a pedestal, equips, starts, sees enemies die and gold rise; after a reload, and in a new
// tab after the first one closed, the run, the tower and the gold are back. The same seed and taps
// give the state hash that k590 on the desktop gives. Any error on the browser's console fails it. Prints the download size, the time to the first
// frame and the battle's frame times; writes docs/web.png.
// Usage: node web/test/phone.test.mjs PAGE_DIR K590_BINARY
import { chromium } from 'playwright-core';
import { spawn, execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, statSync, writeFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';

const pageDir = resolve(process.argv[2] ?? 'build/web/page');
const desktopGame = resolve(process.argv[3] ?? 'build/release/src/app/k590');
const root = resolve(new URL('../..', import.meta.url).pathname);
const port = 18590 + Math.floor(Math.random() * 1000);
const origin = `http://127.0.0.1:${port}`;

let passed = 0;
let failed = 0;
const problems = [];
function check(ok, what) {
  if (ok) {
    passed++;
    console.log(`ok: ${what}`);
  } else {
    failed++;
    problems.push(what);
    console.log(`FAILED: ${what}`);
  }
}

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// The number a counter shows: "1.25K" is 1250.
function shown(text) {
  const parts = /^([\d.]+)\s*([A-Za-z]*)$/.exec(String(text ?? '').trim());
  if (!parts) return NaN;
  const units = ['', 'K', 'M', 'B', 'T'];
  const power = units.indexOf(parts[2]);
  return Number(parts[1]) * Math.pow(1000, power < 0 ? 0 : power);
}

const server = spawn('python3', ['-m', 'http.server', String(port), '--bind', '127.0.0.1', '--directory', pageDir], {
  stdio: 'ignore',
});
const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
  headless: true,
  args: ['--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--no-sandbox'],
});

const consoleErrors = [];
async function phone() {
  const context = await browser.newContext({
    viewport: { width: 390, height: 844 },
    deviceScaleFactor: 3,
    isMobile: true,
    hasTouch: true,
  });
  return context;
}
function watch(page) {
  page.on('console', (message) => {
    if (message.type() === 'error') consoleErrors.push(message.text());
  });
  page.on('pageerror', (error) => consoleErrors.push(String(error)));
}
const state = (page) => page.evaluate(() => JSON.parse(Module.UTF8ToString(Module._k590_state())));
async function waitFor(page, test, seconds, what) {
  const until = Date.now() + seconds * 1000;
  for (;;) {
    const now = await state(page).catch(() => null);
    if (now && test(now)) return now;
    if (Date.now() > until) throw new Error(`waited ${seconds} s for ${what}; the screen shows ${JSON.stringify(now)?.slice(0, 400)}`);
    await sleep(100);
  }
}
// Taps a button by its name, at its middle, in CSS pixels.
async function tap(page, name, seconds = 20) {
  const now = await waitFor(page, (s) => (s.tapTargets ?? []).some((t) => t.name === name && !t.blocked), seconds, `the button ${name}`);
  const target = now.tapTargets.find((t) => t.name === name && !t.blocked);
  const ratio = await page.evaluate(() => window.devicePixelRatio);
  const box = await page.locator('#canvas').boundingBox();
  await page.touchscreen.tap(box.x + (target.x + target.width / 2) / ratio, box.y + (target.y + target.height / 2) / ratio);
  await sleep(150);
}
async function firstFrame(page) {
  await page.waitForFunction(() => window.k590FirstFrameMs !== undefined, null, { timeout: 30000 });
  return page.evaluate(() => window.k590FirstFrameMs);
}

let exitCode = 1;
try {
  await sleep(300);
  const download = ['k590.wasm', 'k590.js', 'k590.data'].map((file) => statSync(join(pageDir, file)).size);
  const total = download.reduce((a, b) => a + b, 0);
  console.log(`download: wasm ${download[0]} B, script ${download[1]} B, data ${download[2]} B, total ${(total / 1048576).toFixed(2)} MiB`);
  check(total < 8 * 1048576, 'the download is under 8 MB');

  // A new player.
  const context = await phone();
  const page = await context.newPage();
  watch(page);
  await page.goto(`${origin}/index.html`);
  const loadMs = await firstFrame(page);
  console.log(`page load to first drawn frame: ${loadMs.toFixed(0)} ms`);
  check(loadMs < 1500, 'the first frame is drawn within 1.5 s of the page load');
  const size = await page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
  check(size[0] === 390 * 3 && size[1] === 844 * 3, `the canvas fills the screen at the pixel ratio (${size[0]} x ${size[1]})`);

  await tap(page, 'pedestal-0');
  await tap(page, 'equip-0');
  const standing = (s) => (s.towers ?? []).filter((tower) => tower !== '');
  const placed = await waitFor(page, (s) => standing(s).length === 1, 10, 'the tower on its pedestal');
  check(placed.towers[0] !== '', `a tower stands on the first pedestal (${placed.towers[0]})`);
  await tap(page, 'start');
  const started = await waitFor(page, (s) => s.started, 10, 'the run to start');
  const goldAtStart = shown(started.gold);
  const rich = await waitFor(page, (s) => shown(s.gold) > goldAtStart, 90, 'gold from a kill');
  check(shown(rich.gold) > goldAtStart, `enemies die and the gold rises (${started.gold} to ${rich.gold})`);

  // The battle's frames, as the game timed them: the whole frame, and the game's own share of it
  // (its steps and the building of the screen). The rest is WebGL's drawing, which headless Chromium
  // does on the processor (SwiftShader) and a phone on its GPU.
  const whole = [];
  const own = [];
  for (let i = 0; i < 40; i++) {
    const now = await state(page);
    whole.push(now.frameMilliseconds);
    own.push(now.stepMilliseconds + now.drawMilliseconds);
    if (i % 10 === 0) {
      console.log(`  frame ${now.frameMilliseconds.toFixed(2)} ms: ${now.steps} steps ${now.stepMilliseconds.toFixed(2)} ms, screen ` +
        `${now.drawMilliseconds.toFixed(2)} ms, WebGL ${now.renderMilliseconds.toFixed(2)} ms (${now.drawCommands} draw commands, ${now.vertices} vertices)`);
    }
    await sleep(50);
  }
  const median = (list) => [...list].sort((x, y) => x - y)[Math.floor(list.length / 2)];
  const slowest = (list) => Math.max(...list);
  console.log(`a frame of the battle: the game's share median ${median(own).toFixed(2)} ms, slowest ${slowest(own).toFixed(2)} ms; ` +
    `the whole frame with SwiftShader's drawing median ${median(whole).toFixed(2)} ms, slowest ${slowest(whole).toFixed(2)} ms (${whole.length} frames)`);
  check(median(own) < 8, "the game's share of a frame of the running battle takes under 8 ms");
  await page.screenshot({ path: join(root, 'docs/web.png') });

  // The gold read here was flushed and copied to IndexedDB within the next two seconds.
  const before = await state(page);
  await sleep(2500);
  await page.reload();
  await firstFrame(page);
  const after = await waitFor(page, (s) => s.started !== undefined, 10, 'the game after the reload');
  check(after.started === true, 'after the reload the run is still started');
  check(JSON.stringify(after.towers) === JSON.stringify(before.towers), `after the reload the tower is back (${after.towers})`);
  check(shown(after.gold) >= shown(before.gold), `after the reload the gold is back (${before.gold}, now ${after.gold})`);

  // The tab closed and a new one opened on the game.
  const reloaded = await state(page);
  await sleep(2500);
  await page.close();
  const tab = await context.newPage();
  watch(tab);
  await tab.goto(`${origin}/index.html`);
  await firstFrame(tab);
  const reopened = await waitFor(tab, (s) => s.started !== undefined, 10, 'the game in a new tab');
  check(reopened.started === true && JSON.stringify(reopened.towers) === JSON.stringify(before.towers) &&
    shown(reopened.gold) >= shown(reloaded.gold), `in a new tab the run, the tower and the gold are back (${reloaded.gold}, now ${reopened.gold})`);
  await context.close();

  // The same seed and taps in the browser and on the desktop give the same state.
  const script = [
    { frame: 5, tap: 'pedestal-0' },
    { frame: 10, tap: 'equip-0' },
    { frame: 15, tap: 'start' },
  ];
  const frames = 900;
  const scripted = await (await phone()).newPage();
  watch(scripted);
  await scripted.goto(`${origin}/index.html?seed=7&frames=${frames}&script=${encodeURIComponent(JSON.stringify(script))}`);
  const end = await waitFor(scripted, (s) => s.frame >= frames, 120, `frame ${frames}`);
  const folder = mkdtempSync(join(tmpdir(), 'k590-web-'));
  writeFileSync(join(folder, 'script.json'), JSON.stringify(script));
  const desktopEnv = { ...process.env, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy' };
  execFileSync(desktopGame, ['--data-dir', join(folder, 'save'), '--seed', '7', '--frames', String(frames), '--size', `${390 * 3}x${844 * 3}`,
    '--script', join(folder, 'script.json'), '--state', join(folder, 'state.json')], { env: desktopEnv, stdio: 'ignore' });
  const desktop = JSON.parse(readFileSync(join(folder, 'state.json'), 'utf8'));
  rmSync(folder, { recursive: true, force: true });
  console.log(`state hash after ${frames} frames: browser ${end.stateHash}, desktop ${desktop.stateHash}`);
  check(end.started === true && end.gold !== '100', `the scripted run started and earned gold (${end.gold})`);
  check(end.stateHash === desktop.stateHash && end.gold === desktop.gold, 'the browser and the desktop reach the same state from the same seed and taps');

  // A browser without WebGL2 is told so in plain words instead of a blank page.
  const plain = await chromium.launch({ executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium', headless: true,
    args: ['--disable-webgl', '--disable-webgl2', '--no-sandbox'] });
  try {
    const bare = await (await plain.newContext({ viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true })).newPage();
    await bare.goto(`${origin}/index.html`);
    const told = await bare.locator('#message').innerText({ timeout: 5000 });
    check(/WebGL2/.test(told) && await bare.locator('#message').isVisible(), `without WebGL2 the page says so ("${told.slice(0, 60)}...")`);
  } finally {
    await plain.close();
  }

  check(consoleErrors.length === 0, `no error on the browser's console${consoleErrors.length ? ': ' + consoleErrors.join(' | ') : ''}`);
  exitCode = failed === 0 ? 0 : 1;
} catch (error) {
  failed++;
  console.log(`FAILED: ${error.message}`);
  if (consoleErrors.length) console.log(`the browser's console: ${consoleErrors.join(' | ')}`);
} finally {
  await browser.close();
  server.kill();
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(exitCode);
