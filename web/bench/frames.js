// The browser build beside the desktop one on the same seeded pilot session: frame times in
// headless chromium and in the desktop program's software renderer (median and 99th percentile of
// each run, then the median over interleaved runs, and their ratio), what the page transfers as
// served with gzip, and the time from the start of the load to the end of the first frame.
//
//   node web/bench/frames.js --gnatwing build/release/gnatwing [--page build/web/page] [--runs 3] [--frames 1800]
import { execFile } from 'node:child_process';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { parseArgs, promisify } from 'node:util';

import { finishedReport, launchBrowser, openTab } from '../tests/support/browser.js';
import { temporaryDir } from '../tests/support/build.js';
import { serve } from '../tests/support/server.js';

const { values: options } = parseArgs({
  options: {
    gnatwing: { type: 'string', default: 'build/release/gnatwing' },
    page: { type: 'string', default: 'build/web/page' },
    runs: { type: 'string', default: '3' },
    frames: { type: 'string', default: '1800' },
  },
});
const RUNS = Number(options.runs);
const FRAMES = Number(options.frames);
const SEED = 1;
const RUN_TIMEOUT_MS = Math.max(120000, FRAMES * 60);

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// One browser run of the session on a fresh tab: its frame times, first frame and transfers.
async function browserRun(browser, url) {
  const page = await openTab(browser);
  await page.goto(`${url}?seed=${SEED}&autoplay=1&frames=${FRAMES}`);
  const report = await finishedReport(page, RUN_TIMEOUT_MS);
  const firstFrameMs = Number(await page.evaluate(() => document.body.dataset.firstFrameMs));
  // Bytes on the wire (bodies as served, gzipped) and as decoded, per file of the page's origin.
  const transfers = await page.evaluate(() => {
    const entries = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')];
    return entries.filter((entry) => entry.name.startsWith(location.origin)).map((entry) => ({
      name: new URL(entry.name).pathname.split('/').pop() || 'index.html',
      wire: entry.encodedBodySize,
      decoded: entry.decodedBodySize,
    }));
  });
  await page.close();
  return { frameMs: report.frame_ms, firstFrameMs, transfers };
}

// One desktop run in a window of a virtual X server, drawn by SDL's software renderer.
async function desktopRun() {
  const work = temporaryDir('bench');
  try {
    const report = path.join(work.dir, 'report.json');
    await promisify(execFile)('xvfb-run', ['-a', '-s', '-screen 0 1280x1024x24', options.gnatwing, '--autoplay',
      '--seed', String(SEED), '--frames', String(FRAMES), '--data-dir', path.join(work.dir, 'data'), '--report', report],
    { timeout: RUN_TIMEOUT_MS, env: { ...process.env, SDL_RENDER_DRIVER: 'software' }, maxBuffer: 64 << 20 });
    return { frameMs: JSON.parse(readFileSync(report, 'utf8')).frame_ms };
  } finally {
    work.remove();
  }
}

const kilobytes = (bytes) => `${(bytes / 1024).toFixed(1)} KiB`;
const ms = (value) => `${value.toFixed(3)} ms`;

async function main() {
  const server = await serve(options.page);
  const browser = await launchBrowser();
  const web = [], desktop = [];
  try {
    for (let run = 0; run < RUNS; run++) {
      web.push(await browserRun(browser, server.url));
      desktop.push(await desktopRun());
    }
  } finally {
    await browser.close();
    await server.close();
  }

  console.log(`seeded pilot, seed ${SEED}, ${FRAMES} frames, ${RUNS} interleaved runs each (medians over runs)`);
  for (const stat of ['median', 'p99']) {
    const w = median(web.map((r) => r.frameMs[stat])), d = median(desktop.map((r) => r.frameMs[stat]));
    console.log(`frame ${stat.padEnd(6)}  browser ${ms(w)}  desktop software ${ms(d)}  browser/desktop ${(w / d).toFixed(2)}`);
  }
  // Every worker fetches its script: one line per file name, with the count.
  const byName = new Map();
  for (const file of web[0].transfers) {
    const seen = byName.get(file.name) ?? { name: file.name, count: 0, wire: 0, decoded: 0 };
    byName.set(file.name, { ...seen, count: seen.count + 1, wire: seen.wire + file.wire, decoded: seen.decoded + file.decoded });
  }
  const files = [...byName.values()];
  const sum = (key) => files.reduce((total, file) => total + file[key], 0);
  console.log(`transferred (gzip): ${kilobytes(sum('wire'))} of ${kilobytes(sum('decoded'))} decoded`);
  for (const file of files) {
    const times = file.count > 1 ? ` (${file.count} times)` : '';
    console.log(`  ${file.name.padEnd(20)} ${kilobytes(file.wire).padStart(11)} of ${kilobytes(file.decoded).padStart(11)}${times}`);
  }
  console.log(`load to first frame: ${median(web.map((r) => r.firstFrameMs)).toFixed(0)} ms (median; ` +
    `runs ${web.map((r) => r.firstFrameMs).join(', ')})`);
}

await main();
