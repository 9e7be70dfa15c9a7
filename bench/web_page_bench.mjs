// The browser version's figures, as medians of several runs in headless Chromium (SwiftShader)
// on a phone's landscape viewport (915 x 412 CSS px at a device pixel ratio of 2.625):
//   - the download, gzipped (what a host that compresses sends);
//   - navigation to the first frame on the canvas, in a browser already running (a page was
//     open before) and in a browser just started (its GPU process and renderer start too);
//   - frames drawn per second while stage 1 runs, over its first four seconds (the movement
//     tutorial's panel stops the stage at five).
//
//   scripts/serve-web &   then   node bench/web_page_bench.mjs [URL] [RUNS]
//
// It needs the browser test's packages (scripts/setup test).
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const { chromium } = await import(path.join(here, '..', 'tests', 'web', 'node_modules', 'playwright-core', 'index.mjs'));
const url = new URL(process.argv[2] || 'http://127.0.0.1:8080/');
url.searchParams.set('scene', '1');
const runs = Number(process.argv[3] || 5);
const site = path.join(here, '..', 'build', 'web');
const phone = {
  viewport: { width: 915, height: 412 }, deviceScaleFactor: 2.625, hasTouch: true, isMobile: true,
};
const launch = {
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-first-run', '--disable-background-networking'],
};

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// Milliseconds from navigation start to the page's first-frame event.
async function firstFrame(page) {
  await page.addInitScript(() => window.addEventListener('hedgerow-first-frame',
    () => { window.hedgerowFirstFrameAt = performance.now(); }));
  await page.goto(url.toString());
  await page.waitForFunction(() => window.hedgerowFirstFrameAt, null, { timeout: 60000 });
  return page.evaluate(() => window.hedgerowFirstFrameAt);
}

function download() {
  let bytes = 0, gzipped = 0;
  const walk = (folder) => {
    for (const entry of fs.readdirSync(folder, { withFileTypes: true })) {
      const file = path.join(folder, entry.name);
      if (entry.isDirectory()) { walk(file); continue; }
      const content = fs.readFileSync(file);
      bytes += content.length;
      gzipped += zlib.gzipSync(content, { level: 9 }).length;
    }
  };
  walk(site);
  return { bytes, gzipped };
}

// First frames in one browser (a page was open before each), then the stage's frame rate:
// measured apart, as a page that has just drawn hard leaves the software renderer busy.
async function runningBrowser() {
  const browser = await chromium.launch(launch);
  const times = [];
  const rates = [];
  try {
    const warm = await browser.newContext(phone);
    await firstFrame(await warm.newPage());
    await warm.close();
    for (let i = 0; i < runs; i++) {
      const context = await browser.newContext(phone);
      times.push(await firstFrame(await context.newPage()));
      await context.close();
      await new Promise((resolve) => setTimeout(resolve, 1000));
    }
    for (let i = 0; i < runs; i++) {
      const context = await browser.newContext(phone);
      const page = await context.newPage();
      await firstFrame(page);
      await page.touchscreen.tap(450, 200);  // the start cover
      const count = () => page.evaluate(() => Module.ccall('hedgerow_frames_drawn', 'number', [], []));
      await page.waitForTimeout(500);
      const before = await count();
      const start = Date.now();
      await page.waitForTimeout(4000);
      rates.push((await count() - before) / ((Date.now() - start) / 1000));
      await context.close();
    }
  } finally {
    await browser.close();
  }
  return { times, rates };
}

async function freshBrowser() {
  const times = [];
  for (let i = 0; i < runs; i++) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'hedgerow-bench-'));
    const context = await chromium.launchPersistentContext(profile, { ...phone, ...launch });
    try {
      times.push(await firstFrame(context.pages()[0] || await context.newPage()));
    } finally {
      await context.close();
      fs.rmSync(profile, { recursive: true, force: true });
    }
  }
  return times;
}

const size = download();
const fresh = await freshBrowser();
const running = await runningBrowser();
const round = (values) => values.map((value) => Math.round(value));
console.log(`download: ${size.bytes} bytes, ${size.gzipped} gzipped (${(size.gzipped / 1048576).toFixed(2)} MiB)`);
console.log(`first frame, running browser: median ${Math.round(median(running.times))} ms of ${round(running.times)}`);
console.log(`first frame, fresh browser: median ${Math.round(median(fresh))} ms of ${round(fresh)}`);
console.log(`stage 1, frames drawn per second: median ${median(running.rates).toFixed(1)} of ` +
  `${running.rates.map((rate) => rate.toFixed(1))}`);
console.log(`load average: ${os.loadavg().map((load) => load.toFixed(1)).join(' ')} on ${os.cpus().length} cores`);
