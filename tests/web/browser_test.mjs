// Plays the browser build in headless Chromium, as a phone would: a landscape phone viewport
// (915 x 412 CSS px at a device pixel ratio of 2.625) with touch only, from the main screen
// into stage 1.
//
//   node tests/web/browser_test.mjs URL [OUT_DIR]
//
// URL serves build/web/ (scripts/serve-web). Each check prints "ok - ..." or "not ok - ...: why";
// the last line is "N passed, N failed" and the exit status is 1 when any failed. Screenshots and
// the figures measured (first-frame times, frame rate, download size) go to OUT_DIR
// (default build/web-test).
//
// Page state is read through the DevTools protocol with no user gesture: Playwright's own
// evaluate and screenshot calls would hand the page a user activation, which lets sound start
// without a touch and would hide a page that only starts it on one.
import { chromium } from 'playwright-core';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const url = new URL(process.argv[2] || 'http://127.0.0.1:8080/');
const outDir = process.argv[3] || path.join(here, '..', '..', 'build', 'web-test');
const siteDir = path.join(here, '..', '..', 'build', 'web');
fs.mkdirSync(outDir, { recursive: true });

const PHONE = { width: 915, height: 412, ratio: 2.625 };
const chromiumArgs = [
  '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
  '--disable-component-update', '--disable-sync', '--no-first-run', '--no-default-browser-check',
];

let passed = 0;
let failed = 0;
const figures = {};

function check(name, ok, detail) {
  if (ok) {
    passed++;
    console.log(`ok - ${name}`);
  } else {
    failed++;
    console.log(`not ok - ${name}: ${typeof detail === 'string' ? detail : JSON.stringify(detail)}`);
  }
  return ok;
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// --- PNG (8-bit RGB or RGBA, not interlaced: what Chromium's capture writes) ---------------
function decodePng(bytes) {
  let at = 8;
  let width = 0, height = 0, channels = 0;
  const data = [];
  while (at < bytes.length) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString('latin1', at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || body[12] !== 0) throw new Error('unexpected PNG format');
      channels = { 2: 3, 6: 4 }[body[9]];
    } else if (type === 'IDAT') {
      data.push(body);
    }
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const pixels = Buffer.alloc(stride * height);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    for (let i = 0; i < stride; i++) {
      const left = i >= channels ? pixels[y * stride + i - channels] : 0;
      const up = y > 0 ? pixels[(y - 1) * stride + i] : 0;
      const corner = i >= channels && y > 0 ? pixels[(y - 1) * stride + i - channels] : 0;
      let value = raw[y * (stride + 1) + 1 + i];
      if (filter === 1) value += left;
      else if (filter === 2) value += up;
      else if (filter === 3) value += (left + up) >> 1;
      else if (filter === 4) {
        const p = left + up - corner;
        const pa = Math.abs(p - left), pb = Math.abs(p - up), pc = Math.abs(p - corner);
        value += pa <= pb && pa <= pc ? left : pb <= pc ? up : corner;
      }
      pixels[y * stride + i] = value & 255;
    }
  }
  const rgb = (x, y) => {
    const o = (y * width + x) * channels;
    return [pixels[o], pixels[o + 1], pixels[o + 2]];
  };
  return { width, height, rgb };
}

// The share of pixels in a box (fractions of the picture, from the top-left) that pass a test.
function share(picture, test, box = { x0: 0, y0: 0, x1: 1, y1: 1 }) {
  let hits = 0, all = 0;
  const step = 3;
  for (let y = Math.floor(box.y0 * picture.height); y < box.y1 * picture.height; y += step) {
    for (let x = Math.floor(box.x0 * picture.width); x < box.x1 * picture.width; x += step) {
      all++;
      if (test(picture.rgb(x, y))) hits++;
    }
  }
  return all ? hits / all : 0;
}
const grassy = ([r, g, b]) => g > 90 && g > r + 15 && g > b + 25;
const earthy = ([r, g, b]) => r > 70 && r > b + 20 && Math.abs(r - g) < 60;
const redCross = ([r, g, b]) => r > 170 && g < 80 && b < 80;

// --- One page in its own browser context ------------------------------------------------------
const phoneContext = {
  viewport: { width: PHONE.width, height: PHONE.height }, deviceScaleFactor: PHONE.ratio, hasTouch: true, isMobile: true,
};

// A page in a new context of browser, or, without one, in a browser of its own started now with
// a profile on disk (as a player's browser has: Chromium installs no app from a private window).
async function openPhone(browser) {
  let context;
  let profile = null;
  if (browser) {
    context = await browser.newContext(phoneContext);
  } else {
    profile = fs.mkdtempSync(path.join(outDir, 'profile-'));
    context = await chromium.launchPersistentContext(profile,
      { ...phoneContext, executablePath: process.env.CHROMIUM || '/usr/bin/chromium', args: chromiumArgs });
  }
  const page = context.pages()[0] || await context.newPage();
  const cdp = await context.newCDPSession(page);
  const lines = [];
  const errors = [];
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
    else lines.push(message.text());
  });
  page.on('pageerror', (error) => errors.push(String(error)));
  const phone = { context, page, cdp, lines, errors };
  phone.close = async () => {
    await context.close();
    if (profile) fs.rmSync(profile, { recursive: true, force: true });
  };
  phone.peek = async (expression) => {
    const answer = await cdp.send('Runtime.evaluate',
      { expression: `(async () => JSON.stringify(await (${expression})))()`, returnByValue: true, userGesture: false,
        awaitPromise: true });
    if (answer.exceptionDetails) throw new Error(`${expression}: ${answer.exceptionDetails.exception?.description}`);
    return answer.result.value === undefined ? undefined : JSON.parse(answer.result.value);
  };
  phone.call = (name, ...args) => phone.peek(
    `JSON.parse(Module.ccall('${name}', 'string', ${JSON.stringify(args.map(() => 'string'))}, ${JSON.stringify(args)}))`);
  phone.state = () => phone.call('hedgerow_state');
  phone.waitFor = async (what, test, ms = 30000) => {
    const end = Date.now() + ms;
    for (;;) {
      const value = await test();
      if (value) return value;
      if (Date.now() > end) throw new Error(`timed out waiting for ${what}; errors: ${errors.join(' | ')}`);
      await sleep(50);
    }
  };
  phone.firstFrame = () => phone.waitFor('the first frame',
    () => phone.peek(`window.hedgerowFirstFrameAt ?? (document.getElementById('failed').hidden ? null : -1)`));
  phone.open = async (where) => {
    // Noted by the page's own clock, from navigation start, as the event arrives.
    await page.addInitScript(() => window.addEventListener('hedgerow-first-frame',
      () => { window.hedgerowFirstFrameAt = performance.now(); }));
    await page.goto(where);
    return phone.firstFrame();
  };
  // A capture in device pixels, with no user gesture.
  phone.picture = async (name) => {
    const { data } = await cdp.send('Page.captureScreenshot',
      { format: 'png', clip: { x: 0, y: 0, width: PHONE.width, height: PHONE.height, scale: PHONE.ratio } });
    const bytes = Buffer.from(data, 'base64');
    fs.writeFileSync(path.join(outDir, name), bytes);
    return decodePng(bytes);
  };
  phone.touch = (type, x, y) => cdp.send('Input.dispatchTouchEvent',
    { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y, id: 1 }] });
  phone.tap = async (x, y) => {
    await phone.touch('touchStart', x, y);
    await sleep(60);
    await phone.touch('touchEnd', x, y);
  };
  // The centre of a named UI element in CSS px from the top-left, once it is active.
  phone.elementCentre = async (name, ms) => {
    const rect = await phone.waitFor(`${name} on screen`, async () => {
      const found = await phone.call('hedgerow_ui_rect', name);
      return found && found.active ? found : null;
    }, ms);
    const canvas = await phone.peek(`[document.getElementById('canvas').width, document.getElementById('canvas').height]`);
    const x = (rect.min[0] + rect.max[0]) / 2 / canvas[0] * PHONE.width;
    const y = (1 - (rect.min[1] + rect.max[1]) / 2 / canvas[1]) * PHONE.height;
    return { x, y };
  };
  phone.audio = () => phone.peek('Module.hedgerowAudio ? Module.hedgerowAudio() : null');
  return phone;
}

function stageAddress(extra = {}) {
  const address = new URL(url);
  address.searchParams.set('scene', '1');
  for (const [key, value] of Object.entries(extra)) address.searchParams.set(key, value);
  return address.toString();
}

// --- The groups -------------------------------------------------------------------------------

// The game played by touch from the main screen: first frame, sound only after the first touch,
// the privacy page in a new tab, the arcade menu's PLAY, stage 1's picture, the first
// tutorial's OK, the pad that steers and fires.
async function playStage(browser) {
  const phone = await openPhone(browser);
  // The privacy page's site, as this machine has no network: any page answers.
  await phone.context.route('https://hedgerow.example/**',
    (route) => route.fulfill({ contentType: 'text/html', body: '<title>Privacy</title>' }));
  const firstFrameMs = await phone.open(url.toString());
  figures.first_frame_ms_running_browser = Math.round(firstFrameMs);
  check('page: the first frame arrives', firstFrameMs > 0, phone.errors.join(' | '));

  const canvas = await phone.peek(`(() => { const c = document.getElementById('canvas');
    return { width: c.width, height: c.height, css: [c.clientWidth, c.clientHeight] }; })()`);
  check('render: the drawing buffer is the canvas at the device pixel ratio (2402 x 1082)',
    canvas.width === Math.round(PHONE.width * PHONE.ratio) && canvas.height === Math.round(PHONE.height * PHONE.ratio) &&
    canvas.css[0] === PHONE.width && canvas.css[1] === PHONE.height, canvas);
  const scroll = await phone.peek(`[getComputedStyle(document.body).touchAction, document.scrollingElement.scrollHeight]`);
  check('page: touch neither scrolls nor zooms the page', scroll[0] === 'none' && scroll[1] <= PHONE.height, scroll);

  const quiet = await phone.audio();
  const activated = await phone.peek('navigator.userActivation.hasBeenActive');
  check('sound: silent before the first touch (no sound playing, no activation given)',
    !activated && (quiet.state !== 'running') && quiet.left === 0 && quiet.right === 0, { ...quiet, activated });

  const cover = await phone.peek(`!document.getElementById('cover').hidden`);
  check('page: the start cover waits for a tap', cover, cover);
  const frameBefore = (await phone.state()).frame;
  await sleep(500);
  check('page: the game waits behind the cover', (await phone.state()).frame === frameBefore, frameBefore);

  await phone.tap(PHONE.width / 2, PHONE.height / 2);
  await phone.waitFor('the game to start', async () => (await phone.state()).frame > frameBefore + 5, 10000);
  const main = await phone.state();
  check('main screen: the page starts on it', main.scene === 0, main.scene_name);
  await sleep(500);
  await phone.picture('mainscreen-phone.png');

  // The privacy button opens its page in a new tab (window.open), the game staying where it is.
  const privacy = await phone.elementCentre('PrivacyPolicyButton', 10000);
  const tab = phone.context.waitForEvent('page', { timeout: 10000 }).catch(() => null);
  await phone.tap(privacy.x, privacy.y);
  const opened = await tab;
  if (opened) await opened.waitForLoadState().catch(() => {});
  check('main screen: the privacy button, touched, opens the privacy page in a new tab',
    opened !== null && opened.url() === 'https://hedgerow.example/privacy', opened ? opened.url() : 'no tab');
  if (opened) await opened.close();

  const arcade = await phone.elementCentre('ArcadeMenuButton', 10000);
  await phone.tap(arcade.x, arcade.y);
  await phone.waitFor('the arcade menu', async () => {  // the menus cross-fade
    const menu = (await phone.state()).ui['00_ArcadeMenuCanvas'];
    return menu && menu.interactable && menu.group_alpha === 1;
  }, 10000);
  const play = await phone.elementCentre('ArcadePlayButton', 10000);
  await phone.tap(play.x, play.y);
  const stage = await phone.waitFor('stage 1', async () => {
    const now = await phone.state();
    return now.scene === 1 ? now : null;
  }, 15000).catch(() => null);
  check('main screen: ARCADE, then PLAY, pressed by touch, start stage 1', stage !== null,
    phone.lines.slice(-5).join(' | '));
  const started = Date.now();
  const drawnAtStart = await phone.peek(`Module.ccall('hedgerow_frames_drawn', 'number', [], [])`);
  await sleep(1500);
  const heard = await phone.audio();
  figures.sound_after_first_touch = heard;
  check('sound: playing after the first touch (the mix is measured per channel)',
    heard.state === 'running' && Math.max(heard.left, heard.right) > 0.01, heard);

  // Four seconds of stage time in, its title faded and before any panel: the lane ahead.
  await phone.waitFor('four seconds of the stage', async () => (await phone.state()).time >= stage.time + 4, 15000);
  const drawn = await phone.peek(`Module.ccall('hedgerow_frames_drawn', 'number', [], [])`);
  figures.stage1_fps_swiftshader = +((drawn - drawnAtStart) / ((Date.now() - started) / 1000)).toFixed(1);
  const picture = await phone.picture('stage1-phone.png');
  const grass = share(picture, grassy);
  const earth = share(picture, earthy);
  const cross = share(picture, redCross, { x0: 0, y0: 0, x1: 0.06, y1: 0.12 });
  figures.stage_picture = { grass: +grass.toFixed(3), earth: +earth.toFixed(3), health_cross: +cross.toFixed(3) };
  check('render: the picture is the stage (grass and earth across the screen, the health icon top left)',
    grass > 0.25 && earth > 0.4 && cross > 0.02, figures.stage_picture);

  // The movement tutorial stops the stage five seconds in; its OK button is pressed by touch.
  const ok = await phone.elementCentre('Ok_Button', 30000);
  let state = await phone.state();
  check('stage: the first tutorial stops the stage', state.statics['ST_Manager.StageIsRunning'] === false,
    state.statics['ST_Manager.StageIsRunning']);
  await phone.picture('stage1-tutorial.png');
  await sleep(700);  // the panel fades in before it takes a press
  await phone.tap(ok.x, ok.y);
  state = await phone.waitFor('the stage to run again', async () => {
    const now = await phone.state();
    return now.statics['ST_Manager.StageIsRunning'] ? now : null;
  }, 10000).catch(() => null);
  check('stage: OK on the tutorial, pressed by touch, lets the stage run', state !== null,
    phone.lines.slice(-5).join(' | '));

  // Holding the pad fires; sliding steers the pad; letting go stops both.
  await sleep(800);
  const before = await phone.state();
  const bulletsBefore = before.objects.ShotsPlayer01 || 0;
  const pad = await phone.elementCentre('PAD', 5000);
  await phone.touch('touchStart', pad.x, pad.y);
  let most = 0;
  for (let i = 0; i < 20; i++) {
    await sleep(100);
    await phone.touch('touchMove', pad.x + i * 8, pad.y);
    most = Math.max(most, (await phone.state()).objects.ShotsPlayer01 || 0);
  }
  const held = await phone.state();
  await phone.touch('touchEnd', pad.x + 160, pad.y);
  check('stage: no bullets before the pad is held', bulletsBefore === 0, bulletsBefore);
  check('stage: holding the pad fires (player bullets in flight)', most >= 3, most);
  check('stage: the pad follows the finger', held.statics['ScreenController_Manager._buttonIsPressed'] === true,
    held.statics['ScreenController_Manager._buttonIsPressed']);
  await phone.picture('stage1-firing.png');

  // A phone may take the GPU away and give it back: the game draws on after it.
  const lost = await phone.peek(`(() => {
    const loser = document.getElementById('canvas').getContext('webgl2').getExtension('WEBGL_lose_context');
    loser.loseContext();
    window.hedgerowRestoreContext = () => loser.restoreContext();
    return Module.ccall('hedgerow_frames_drawn', 'number', [], []);
  })()`);
  await sleep(500);
  await phone.peek('window.hedgerowRestoreContext()');
  const drawnAgain = await phone.waitFor('frames after the context came back', async () => {
    const drawn = await phone.peek(`Module.ccall('hedgerow_frames_drawn', 'number', [], [])`);
    return drawn > lost + 10 ? drawn : null;
  }, 15000).catch(() => null);
  const backAgain = await phone.picture('stage1-context-back.png');
  const lit = share(backAgain, ([r, g, b]) => r + g + b > 90);
  check('render: a lost WebGL context comes back and the stage is drawn again',
    drawnAgain !== null && phone.lines.some((line) => line.includes('WebGL context back; drawing again')) && lit > 0.6,
    { lost, drawnAgain, lit });
  check('page: no error in the console', phone.errors.length === 0, phone.errors.join(' | '));
  await phone.close();
}

// Stored settings: a setting written survives a reload; a corrupt value is set aside and
// play goes on.
async function storedSettings(browser) {
  const phone = await openPhone(browser);
  await phone.open(stageAddress());
  await phone.peek(`Module.ccall('hedgerow_set_setting', null, ['string', 'number'], ['VibrationOff', 1])`);
  const stored = await phone.peek(`JSON.parse(localStorage.getItem('hedgerow.settings'))`);
  await phone.page.reload();
  await phone.firstFrame();
  const read = await phone.peek(`Module.ccall('hedgerow_setting', 'number', ['string'], ['VibrationOff'])`);
  check('settings: a setting written survives a reload', stored.VibrationOff === 1 && read === 1, { stored, read });

  const broken = '{"VibrationOff": 1, "ArcadeCoins": ';
  await phone.peek(`localStorage.setItem('hedgerow.settings', ${JSON.stringify(broken)})`);
  await phone.page.reload();
  const frame = await phone.firstFrame();
  const after = await phone.peek(`(() => {
    const aside = Object.keys(localStorage).filter((key) => key.startsWith('hedgerow.settings.corrupt-'));
    return { aside: aside.map((key) => localStorage.getItem(key)), main: localStorage.getItem('hedgerow.settings'),
             read: Module.ccall('hedgerow_setting', 'number', ['string'], ['VibrationOff']) };
  })()`);
  const told = phone.lines.some((line) => line.includes('are corrupt') && line.includes('moved aside'));
  check('settings: a corrupt value is moved aside whole, the log says so, and play goes on from defaults',
    frame > 0 && after.aside.length === 1 && after.aside[0] === broken && after.main === null && after.read === 0 && told,
    { ...after, told });
  check('settings: no error in the console', phone.errors.length === 0, phone.errors.join(' | '));
  await phone.close();
}

// The main screen's settings menu by touch: it opens, a volume goes down by one step, the
// fullscreen switch is not offered (the page fills the screen already), and the volume is
// stored and heard at its new level again after a reload.
async function settingsMenu(browser) {
  const phone = await openPhone(browser);
  await phone.open(url.toString());
  const frameBefore = (await phone.state()).frame;
  await phone.tap(PHONE.width / 2, PHONE.height / 2);  // the start cover
  await phone.waitFor('the game to start', async () => (await phone.state()).frame > frameBefore + 5, 10000);
  const settings = await phone.elementCentre('SettingsMenuButton', 10000);
  await phone.tap(settings.x, settings.y);
  const opened = await phone.waitFor('the settings menu', async () => {  // it cross-fades in
    const menu = (await phone.state()).ui['00_SettingsMenuCanvas'];
    return menu && menu.interactable && menu.group_alpha === 1 ? menu : null;
  }, 10000).catch(() => null);
  check('settings menu: the SETTINGS button, touched, opens it', opened !== null, phone.lines.slice(-5).join(' | '));
  const shown = (await phone.state()).ui;
  check('settings menu: no fullscreen switch in the browser',
    shown.FullscreenButton && shown.FullscreenButton.active === false, shown.FullscreenButton);

  const down = await phone.elementCentre('MusicVolumeDownButton', 10000);
  await phone.tap(down.x, down.y);
  const changed = await phone.waitFor('the music volume', async () => {
    const now = await phone.state();
    return now.ui.MusicVolumeText.text === 'MUSIC 90%' ? now : null;
  }, 10000).catch(() => null);
  const cut = () => phone.peek(`Module.ccall('hedgerow_setting', 'number', ['string'], ['MusicVolumeCut'])`);
  const storedCut = await cut();
  check('settings menu: the music volume, touched down, is stored and heard 10% lower',
    changed !== null && storedCut === 10 && Math.abs(changed.audio.channels.music - 0.9) < 1e-6,
    { storedCut, channels: changed && changed.audio.channels });

  await phone.page.reload();
  await phone.firstFrame();
  const again = await phone.state();
  const readCut = await cut();
  check('settings menu: the volume survives a reload and is heard at it from the start',
    readCut === 10 && Math.abs(again.audio.channels.music - 0.9) < 1e-6 && again.ui.MusicVolumeText.text === 'MUSIC 90%',
    { readCut, channels: again.audio.channels, label: again.ui.MusicVolumeText });
  check('settings menu: no error in the console', phone.errors.length === 0, phone.errors.join(' | '));
  await phone.close();
}

// The page as an app, in a browser just started: how soon its first page shows the first frame
// (the GPU process and the software renderer start with it), Chromium's installability check,
// and a second visit with no network.
async function installAndOffline() {
  const phone = await openPhone(null);
  figures.first_frame_ms_fresh_browser = Math.round(await phone.open(stageAddress()));
  const { installabilityErrors } = await phone.cdp.send('Page.getInstallabilityErrors');
  check('app: the manifest passes Chromium\'s installability check', installabilityErrors.length === 0,
    installabilityErrors);
  const manifest = await phone.peek(`fetch('manifest.webmanifest').then((r) => r.json())`);
  check('app: the manifest names the game, its icons and a landscape full screen',
    manifest.name === 'Hedgerow' && manifest.orientation === 'landscape' && manifest.display === 'fullscreen' &&
    manifest.icons.some((icon) => icon.sizes === '512x512'), manifest);
  await phone.waitFor('the service worker', () => phone.peek(
    `navigator.serviceWorker.getRegistration().then((r) => !!(r && r.active && r.active.state === 'activated'))`), 30000);
  await phone.context.setOffline(true);
  await phone.page.reload();
  const offline = await phone.firstFrame().catch((error) => String(error));
  check('app: with no network the game loads from the service worker\'s store', typeof offline === 'number' && offline > 0,
    offline);
  await phone.context.setOffline(false);
  check('app: no error in the console', phone.errors.length === 0, phone.errors.join(' | '));
  await phone.close();
}

function downloadSize() {
  let raw = 0, gzipped = 0;
  const files = {};
  const walk = (folder) => {
    for (const entry of fs.readdirSync(folder, { withFileTypes: true })) {
      const file = path.join(folder, entry.name);
      if (entry.isDirectory()) { walk(file); continue; }
      const bytes = fs.readFileSync(file);
      const packed = zlib.gzipSync(bytes, { level: 9 }).length;
      raw += bytes.length;
      gzipped += packed;
      files[path.relative(siteDir, file)] = { bytes: bytes.length, gzipped: packed };
    }
  };
  walk(siteDir);
  figures.download = { bytes: raw, gzipped, files };
}

async function run(name, group) {
  try {
    await group();
  } catch (error) {
    check(`${name}: runs to its end`, false, String((error && error.stack) || error));
  }
}

await run('app', installAndOffline);
const browser = await chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium', args: chromiumArgs });
try {
  // The settings' pages come first, so the stage's page opens in a browser already running.
  await run('settings', () => storedSettings(browser));
  await run('settings menu', () => settingsMenu(browser));
  await run('stage', () => playStage(browser));
} finally {
  await browser.close();
}
if (fs.existsSync(siteDir)) downloadSize();
fs.writeFileSync(path.join(outDir, 'figures.json'), JSON.stringify(figures, null, 2) + '\n');
console.log(`figures: first frame ${figures.first_frame_ms_running_browser} ms (running browser), ` +
  `${figures.first_frame_ms_fresh_browser} ms (fresh browser); stage 1 at ${figures.stage1_fps_swiftshader} fps; ` +
  `download ${figures.download ? (figures.download.gzipped / 1048576).toFixed(2) : '?'} MiB gzipped`);
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
