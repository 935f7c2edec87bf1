// The frame the page picks once at load, and the canvas fitted to the tab at that frame's aspect:
// as large as the tab allows, centred between bars, never stretched.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { launchBrowser, openTab, waitForBodyData } from './support/browser.js';
import { pageDir, requirePage } from './support/build.js';
import { serve } from './support/server.js';

requirePage();

const TALL_PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const SMALL_PHONE = { width: 360, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const LANDSCAPE = { width: 1280, height: 720 };

const CASES = [
  { name: 'a tall phone: its own shape at device pixels, long side held to 2400', viewport: TALL_PHONE, query: '',
    frame: [1109, 2400] },
  { name: 'a small phone below the cap', viewport: SMALL_PHONE, query: '', frame: [720, 1280] },
  { name: 'a landscape window: a 3:4 portrait frame as high as the window', viewport: LANDSCAPE, query: '',
    frame: [540, 720] },
  { name: 'a seeded run: the fixed frame', viewport: LANDSCAPE, query: 'seed=3', frame: [720, 1000] },
  { name: 'a chosen window size', viewport: TALL_PHONE, query: 'window=360x600', frame: [360, 600] },
];

let server, browser;
before(async () => {
  server = await serve(pageDir);
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
  await server?.close();
});

for (const c of CASES) {
  test(c.name, async () => {
    const page = await openTab(browser, c.viewport);
    await page.goto(`${server.url}?frames=2${c.query ? '&' + c.query : ''}`);
    await waitForBodyData(page, 'finished', { timeout: 60000 });
    const { size, box, args } = await page.evaluate(() => ({
      size: [Module.canvas.width, Module.canvas.height],
      box: Module.canvas.getBoundingClientRect().toJSON(),
      args: Module.arguments.join(' '),
    }));
    await page.close();
    assert.deepEqual(size, c.frame, args);
    assert.ok(args.includes(`--window ${c.frame[0]}x${c.frame[1]}`), args);
    const { width, height } = c.viewport;
    assert.ok(Math.abs(box.width / box.height - c.frame[0] / c.frame[1]) < 0.003, `stretched: ${JSON.stringify(box)}`);
    const fills = Math.abs(box.width - width) < 1 || Math.abs(box.height - height) < 1;
    assert.ok(fills, `not as large as the tab: ${JSON.stringify(box)}`);
    assert.ok(box.width <= width + 0.5 && box.height <= height + 0.5, `beyond the tab: ${JSON.stringify(box)}`);
    assert.ok(Math.abs(box.left + box.width / 2 - width / 2) < 1 && Math.abs(box.top + box.height / 2 - height / 2) < 1,
      `not centred: ${JSON.stringify(box)}`);
  });
}
