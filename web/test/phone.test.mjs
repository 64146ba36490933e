// The browser build played as a phone (390 x 844 at 3x, touch) in Debian's headless Chromium: a new
// player taps a pedestal, equips, starts, sees enemies die and gold rise; after a reload, and in a new
// tab after the first one closed, the run, the tower and the gold are back. The same seed and taps
// give the state hash that k590 on the desktop gives. The sound starts with the first tap, follows
// the settings' switches and stops while the page is hidden; the settings' export puts the save code on
// the clipboard and downloads it; a finger's drag scrolls the shop; a notch (given as ?safeArea, which headless
// Chromium has none of) moves the buttons, and a turn of the phone is followed. Any error on the
// browser's console fails it. Prints the download size, the time to the first frame and the battle's
// frame times; writes docs/web.png.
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
  // A phone's rule for sound: none before the player touched the page.
  args: ['--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--no-sandbox', '--autoplay-policy=user-gesture-required'],
});

const consoleErrors = [];
// A phone of 390 x 844 points at `scale` pixels a point (3, as most phones have, unless asked).
async function phone(scale = 3) {
  const context = await browser.newContext({
    viewport: { width: 390, height: 844 },
    deviceScaleFactor: scale,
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
// Taps a button by its name, at its middle, in CSS pixels: one free to take taps, or one the
// tutorial's hint points at (the hint takes the tap and passes it on).
const inside = (t, x, y) => x >= t.x && x <= t.x + t.width && y >= t.y && y <= t.y + t.height;
function tappable(s, name) {
  const target = (s.tapTargets ?? []).find((t) => t.name === name);
  if (!target || !target.blocked) return target;
  const hint = (s.tapTargets ?? []).find((t) => t.name === 'tutorial' && !t.blocked);
  return hint && inside(hint, target.x + target.width / 2, target.y + target.height / 2) ? target : undefined;
}
async function tap(page, name, seconds = 20) {
  const now = await waitFor(page, (s) => tappable(s, name) !== undefined, seconds, `the button ${name}`);
  const target = tappable(now, name);
  const ratio = await page.evaluate(() => window.devicePixelRatio);
  const box = await page.locator('#canvas').boundingBox();
  await page.touchscreen.tap(box.x + (target.x + target.width / 2) / ratio, box.y + (target.y + target.height / 2) / ratio);
  await sleep(150);
}
// A finger pressed at `from`, moved to `to` over `steps` touch moves and lifted there, in canvas pixels.
async function drag(page, from, to, steps = 12) {
  const ratio = await page.evaluate(() => window.devicePixelRatio);
  const box = await page.locator('#canvas').boundingBox();
  const at = (x, y) => [{ x: box.x + x / ratio, y: box.y + y / ratio, id: 1 }];
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: at(from[0], from[1]) });
  await sleep(50);
  for (let i = 1; i <= steps; i++) {
    const x = from[0] + ((to[0] - from[0]) * i) / steps;
    const y = from[1] + ((to[1] - from[1]) * i) / steps;
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: at(x, y) });
    await sleep(40);
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await sleep(150);
  await cdp.detach();
}
const targetOf = (s, name) => (s.tapTargets ?? []).find((t) => t.name === name);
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

  const silent = await waitFor(page, (s) => s.audio !== undefined, 10, 'the first screen');
  check(silent.audio === 'none', `no sound before the first touch (audio ${silent.audio})`);
  await tap(page, 'pedestal-0');
  const sounding = await waitFor(page, (s) => s.audio === 'running', 5, 'the sound after the first tap').catch(() => null);
  check(sounding !== null, "after the first tap the page's Web Audio runs");
  await tap(page, 'equip-0');
  const played = await page.evaluate(() => [Module.k590Audio.played, Module.k590Audio.musicSource !== null]);
  check(played[0] >= 2 && played[1], `the music and the taps' sounds play (${played[0]} sounds started, music ${played[1]})`);
  const standing = (s) => (s.towers ?? []).filter((tower) => tower !== '');
  const placed = await waitFor(page, (s) => standing(s).length === 1, 10, 'the tower on its pedestal');
  check(placed.towers[0] !== '', `a tower stands on the first pedestal (${placed.towers[0]})`);
  await tap(page, 'start');
  const started = await waitFor(page, (s) => s.started, 10, 'the run to start');
  const goldAtStart = shown(started.gold);
  const rich = await waitFor(page, (s) => shown(s.gold) > goldAtStart, 90, 'gold from a kill');
  check(shown(rich.gold) > goldAtStart, `enemies die and the gold rises (${started.gold} to ${rich.gold})`);

  // The battle's frames: the game's own share, as the game timed it (its steps and the building of the
  // screen), and the whole frame: the game's callback and the drawing of that frame, which headless
  // Chromium does on the processor (SwiftShader) and a phone on its GPU. WebGL draws once the callback
  // has returned, so while measuring one pixel is read back after it, which waits for the drawing.
  const own = [];
  for (let i = 0; i < 40; i++) {
    const now = await state(page);
    own.push(now.stepMilliseconds + now.drawMilliseconds);
    if (i % 10 === 0) {
      console.log(`  frame: ${now.steps} steps ${now.stepMilliseconds.toFixed(2)} ms, screen ${now.drawMilliseconds.toFixed(2)} ms, ` +
        `WebGL's calls ${now.renderMilliseconds.toFixed(2)} ms (${now.drawCommands} draw commands, ${now.vertices} vertices)`);
    }
    await sleep(50);
  }
  const whole = await page.evaluate((count) => new Promise((done) => {
    const gl = Module.ctx;
    const pixel = new Uint8Array(4);
    const plain = window.requestAnimationFrame;
    const times = [];
    window.requestAnimationFrame = (callback) => plain((time) => {
      const began = performance.now();
      callback(time);
      gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, pixel);
      times.push(performance.now() - began);
      if (times.length === count) {
        window.requestAnimationFrame = plain;
        done(times);
      }
    });
  }), 40);
  // Frames drawn in a second, without the reading back.
  const rate = await page.evaluate(() => new Promise((done) => {
    const began = performance.now();
    let frames = 0;
    const tick = () => {
      frames++;
      if (performance.now() - began < 1000) requestAnimationFrame(tick);
      else done((frames * 1000) / (performance.now() - began));
    };
    requestAnimationFrame(tick);
  }));
  const median = (list) => [...list].sort((x, y) => x - y)[Math.floor(list.length / 2)];
  const slowest = (list) => Math.max(...list);
  console.log(`a frame of the battle: the game's share median ${median(own).toFixed(2)} ms, slowest ${slowest(own).toFixed(2)} ms; ` +
    `the whole frame with SwiftShader's drawing median ${median(whole).toFixed(2)} ms, slowest ${slowest(whole).toFixed(2)} ms ` +
    `(${whole.length} frames); ${rate.toFixed(0)} frames a second`);
  check(median(own) < 8, "the game's share of a frame of the running battle takes under 8 ms");
  // The scissor and blend state the page keeps for the renderer, as WebGL itself answers it.
  const kept = await page.evaluate(() => {
    const gl = Module.ctx;
    const asked = WebGL2RenderingContext.prototype.getParameter;
    return [gl.SCISSOR_BOX, gl.BLEND_SRC_RGB, gl.BLEND_DST_RGB, gl.BLEND_SRC_ALPHA, gl.BLEND_DST_ALPHA, gl.BLEND_EQUATION_RGB,
      gl.BLEND_EQUATION_ALPHA].filter((name) => String(gl.getParameter(name)) !== String(asked.call(gl, name)));
  });
  check(kept.length === 0, `the WebGL state kept on the page is WebGL's own${kept.length ? ` (not for ${kept})` : ''}`);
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
  // At one pixel a point: the state does not depend on the canvas, and SwiftShader draws 900 frames of
  // a 390 x 844 canvas in a fraction of the time a 1170 x 2532 one takes on a two-core machine.
  const scripted = await (await phone(1)).newPage();
  watch(scripted);
  await scripted.goto(`${origin}/index.html?seed=7&frames=${frames}&script=${encodeURIComponent(JSON.stringify(script))}`);
  const end = await waitFor(scripted, (s) => s.frame >= frames, 120, `frame ${frames}`);
  const folder = mkdtempSync(join(tmpdir(), 'k590-web-'));
  writeFileSync(join(folder, 'script.json'), JSON.stringify(script));
  const desktopEnv = { ...process.env, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy' };
  execFileSync(desktopGame, ['--data-dir', join(folder, 'save'), '--seed', '7', '--frames', String(frames), '--size', '390x844',
    '--script', join(folder, 'script.json'), '--state', join(folder, 'state.json')], { env: desktopEnv, stdio: 'ignore' });
  const desktop = JSON.parse(readFileSync(join(folder, 'state.json'), 'utf8'));
  rmSync(folder, { recursive: true, force: true });
  console.log(`state hash after ${frames} frames: browser ${end.stateHash}, desktop ${desktop.stateHash}`);
  check(end.started === true && end.gold !== '100', `the scripted run started and earned gold (${end.gold})`);
  check(end.stateHash === desktop.stateHash && end.gold === desktop.gold, 'the browser and the desktop reach the same state from the same seed and taps');

  // A player past the tutorial (no hints): a finger's drag scrolls the shop, the settings' switches
  // mute the sounds and the music, and their export hands the save code over.
  const touching = await phone();
  await touching.grantPermissions(['clipboard-read', 'clipboard-write'], { origin });
  const lists = await touching.newPage();
  watch(lists);
  await lists.goto(`${origin}/index.html?hints=0`);
  await firstFrame(lists);
  await tap(lists, 'shop');
  const shopTop = await waitFor(lists, (s) => targetOf(s, 'shop-close') !== undefined, 10, 'the shop');
  const middle = (await lists.evaluate(() => document.getElementById('canvas').width)) / 2;
  const height = await lists.evaluate(() => document.getElementById('canvas').height);
  await drag(lists, [middle, height * 0.75], [middle, height * 0.35]);
  const shopDragged = await state(lists);
  check(shopTop.shopScroll === 0 && shopDragged.shopScroll > height * 0.2,
    `a finger's drag scrolls the shop (${shopTop.shopScroll} to ${shopDragged.shopScroll.toFixed(0)} pixels)`);
  await drag(lists, [middle, height * 0.35], [middle, height * 0.65]);
  const shopBack = await state(lists);
  check(shopBack.shopScroll < shopDragged.shopScroll - height * 0.1, `a drag down scrolls it back (${shopBack.shopScroll.toFixed(0)} pixels)`);
  await tap(lists, 'shop-close');
  await tap(lists, 'settings');
  const gains = () => lists.evaluate(() => [Module.k590Audio.soundGain.gain.value, Module.k590Audio.musicGain.gain.value]);
  // A switch acts on the frame that takes its tap, which a slow machine may draw a while later: the
  // gains are read once they are what was asked for, or after five seconds as they then stand.
  const gainsOnceAt = async (sound, music) => {
    const until = Date.now() + 5000;
    for (;;) {
      const now = await gains();
      if ((now[0] === sound && now[1] === music) || Date.now() > until) return now;
      await sleep(100);
    }
  };
  const loud = await gainsOnceAt(1, 0.5);
  await tap(lists, 'sound');
  const soundOff = await gainsOnceAt(0, 0.5);
  await tap(lists, 'music');
  const bothOff = await gainsOnceAt(0, 0);
  await tap(lists, 'sound');
  await gainsOnceAt(1, 0);
  await tap(lists, 'music');
  const bothOn = await gainsOnceAt(1, 0.5);
  check(loud[0] === 1 && loud[1] === 0.5 && soundOff[0] === 0 && soundOff[1] === 0.5 && bothOff[0] === 0 && bothOff[1] === 0 &&
    bothOn[0] === 1 && bothOn[1] === 0.5, `the sound and music switches mute and unmute (${loud}, ${soundOff}, ${bothOff}, ${bothOn})`);
  // The settings' export puts the save code on the clipboard and hands it to the player as a download.
  const downloading = lists.waitForEvent('download', { timeout: 10000 }).catch(() => null);
  await tap(lists, 'export-save');
  const exported = await downloading;
  const file = exported ? readFileSync(await exported.path(), 'utf8') : '';
  const copied = await lists.evaluate(() => navigator.clipboard.readText()).catch((error) => `(${error.message})`);
  check(file.length > 0 && copied === file && exported.suggestedFilename() === 'k590-save.txt',
    `the export copies the save code and downloads it as ${exported?.suggestedFilename()} (${file.length} characters, the clipboard ${copied === file ? 'the same' : copied.slice(0, 40)})`);
  await tap(lists, 'close');
  const plainLayout = await state(lists);
  // The page hidden (as the phone switched to another app) and shown again: the sound stops and goes on.
  const hide = (hidden) => lists.evaluate((value) => {
    Object.defineProperty(document, 'hidden', { value, configurable: true });
    Object.defineProperty(document, 'visibilityState', { value: value ? 'hidden' : 'visible', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  await hide(true);
  const away = await waitFor(lists, (s) => s.audio !== 'running', 5, 'the sound to stop while hidden').catch(() => null);
  await hide(false);
  const returned = await waitFor(lists, (s) => s.audio === 'running', 5, 'the sound after the page shows again').catch(() => null);
  check(away?.audio === 'suspended' && returned !== null, `a hidden page is silent, and sounds again once shown (${away?.audio}, then ${returned?.audio})`);
  await lists.close();

  // A phone with a notch and a rounded bottom: the top bar moves down and the bottom band up by the insets.
  const notched = await touching.newPage();
  watch(notched);
  await notched.goto(`${origin}/index.html?hints=0&safeArea=47,0,34,0`);
  await firstFrame(notched);
  const cut = await waitFor(notched, (s) => targetOf(s, 'settings') !== undefined && targetOf(s, 'start') !== undefined, 10, 'the main screen');
  const ratio = 3;
  check(JSON.stringify(cut.safeArea) === JSON.stringify([47 * ratio, 0, 34 * ratio, 0]), `the insets reach the game (${cut.safeArea})`);
  const down = targetOf(cut, 'settings').y - targetOf(plainLayout, 'settings').y;
  const up = targetOf(plainLayout, 'start').y - targetOf(cut, 'start').y;
  check(down >= 47 * ratio * 0.9 && up >= 34 * ratio * 0.5, `the top bar moves down ${down.toFixed(0)} and the start button up ${up.toFixed(0)} pixels`);

  // The phone turned: the notch on the left, the canvas wide and low; then back.
  const portraitCanvas = await notched.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
  await notched.evaluate(() => { Module.k590SafeArea = [0, 0, 21, 47]; });
  await notched.setViewportSize({ width: 844, height: 390 });
  const turned = await waitFor(notched, (s) => s.safeArea[3] === 47 * ratio, 5, 'the insets after the turn').catch(() => state(notched));
  const landscapeCanvas = await notched.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height,
    Math.round(document.getElementById('canvas').getBoundingClientRect().width * window.devicePixelRatio)]);
  check(JSON.stringify(turned.safeArea) === JSON.stringify([0, 0, 21 * ratio, 47 * ratio]), `after a turn the insets are read again (${turned.safeArea})`);
  const drawing = await waitFor(notched, (s) => s.frame > turned.frame + 10, 5, 'frames after the turn').catch(() => null);
  check(landscapeCanvas[1] === 390 * ratio && landscapeCanvas[0] === landscapeCanvas[2] && landscapeCanvas[0] !== portraitCanvas[0] && drawing !== null,
    `after a turn the canvas follows the screen and the game draws on (${portraitCanvas[0]} x ${portraitCanvas[1]} to ` +
    `${landscapeCanvas[0]} x ${landscapeCanvas[1]}, frame ${turned.frame} to ${drawing?.frame})`);
  const shifted = targetOf(turned, 'settings');
  check(shifted !== undefined && shifted.x + shifted.width <= landscapeCanvas[0] && targetOf(turned, 'start').y + targetOf(turned, 'start').height <= landscapeCanvas[1] - 21 * ratio,
    'after a turn the buttons stay on the canvas and out of the insets');
  await notched.evaluate(() => { Module.k590SafeArea = [47, 0, 34, 0]; });
  await notched.setViewportSize({ width: 390, height: 844 });
  const back = await waitFor(notched, (s) => s.safeArea[0] === 47 * ratio, 5, 'the insets after turning back').catch(() => state(notched));
  check(JSON.stringify(back.safeArea) === JSON.stringify(cut.safeArea) && targetOf(back, 'settings').y === targetOf(cut, 'settings').y,
    'turned back, the layout is as before');
  await touching.close();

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
