// The engine's HTTP client in the browser (through the browser's fetch) keeps the libcurl client's
// rules: a body over its limit is refused and its download stopped, a silent server and a slow
// answer time out, only web addresses are fetched, and every request gets exactly one answer, on
// the main thread, also when a worker thread sent it. The probe page (build/web/probe) sends the
// requests; a server of this test on another port answers them.
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { launchBrowser, openTab } from './support/browser.js';
import { pageDir } from './support/build.js';
import { serve } from './support/server.js';

const probeDir = path.join(path.dirname(pageDir), 'probe');
if (!existsSync(path.join(probeDir, 'gw_http_probe.wasm'))) {
  console.log(`skipped: no HTTP probe in ${probeDir} (scripts/build-web makes it)`);
  process.exit(77);
}

const BIG_BYTES = 50 * 1024 * 1024;
const CHUNK = Buffer.alloc(64 * 1024, 'x');
const LIMIT = 100000;

// What the server has sent of each big answer before the client went away.
const sent = new Map();

function streamBig(response, name, headers) {
  response.writeHead(200, headers);
  let written = 0;
  const pump = () => {
    while (written < BIG_BYTES) {
      written += CHUNK.length;
      sent.set(name, written);
      if (!response.write(CHUNK)) return response.once('drain', () => setTimeout(pump, 5));
    }
    response.end();
  };
  response.on('close', () => sent.set(name, written));
  pump();
}

const ROUTES = {
  '/small': (response, headers) => response.writeHead(200, headers).end('hello'),
  '/echo': (response, headers, body) => response.writeHead(200, headers).end(body),
  '/missing': (response, headers) => response.writeHead(404, headers).end('no!'),
  '/announced-big': (response, headers) => streamBig(response, 'announced', { ...headers, 'Content-Length': String(BIG_BYTES) }),
  '/unannounced-big': (response, headers) => streamBig(response, 'unannounced', headers),
  // Headers and two bytes of ten, then silence.
  '/silent': (response, headers) => {
    response.writeHead(200, { ...headers, 'Content-Length': '10' });
    response.write('ab');
  },
  '/late-headers': (response, headers) => {
    const timer = setTimeout(() => response.writeHead(200, headers).end('late'), 1500);
    response.on('close', () => clearTimeout(timer));
  },
  // A byte every quarter second: never silent for long, but forty of them take ten seconds.
  '/dripping': (response, headers) => {
    response.writeHead(200, { ...headers, 'Content-Length': '40' });
    let left = 40;
    const timer = setInterval(() => {
      response.write('d');
      if (--left === 0) clearInterval(timer);
    }, 250);
    response.on('close', () => clearInterval(timer));
  },
};

function startServer() {
  const server = http.createServer((request, response) => {
    // A cross-origin page may read the answer; text/plain with nosniff lets the browser hand
    // over the headers before the body is complete.
    const headers = {
      'Access-Control-Allow-Origin': '*', 'Access-Control-Allow-Headers': '*',
      'Content-Type': 'text/plain', 'X-Content-Type-Options': 'nosniff',
    };
    if (request.method === 'OPTIONS') return response.writeHead(204, headers).end();
    const chunks = [];
    request.on('data', (chunk) => chunks.push(chunk));
    request.on('end', () => (ROUTES[request.url] || ROUTES['/missing'])(response, headers, Buffer.concat(chunks)));
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

let probe, answers, browser, server, base;
before(async () => {
  server = await startServer();
  base = `http://127.0.0.1:${server.address().port}`;
  probe = await serve(probeDir);
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
  await probe?.close();
  server?.closeAllConnections();
  server?.close();
});

// NAME METHOD URL MAX_BODY CONNECT_MS READ_MS ANSWER_MS; 0 is the client's default.
function requestCases() {
  return [
    `small GET ${base}/small 0 0 0 0`,
    `posted POST ${base}/echo 0 0 0 0`,
    `from-worker WORKER ${base}/small 0 0 0 0`,
    `missing GET ${base}/missing 0 0 0 0`,
    `announced-big GET ${base}/announced-big ${LIMIT} 0 0 0`,
    `unannounced-big GET ${base}/unannounced-big ${LIMIT} 0 0 0`,
    `silent GET ${base}/silent 0 0 1500 0`,
    `dripping GET ${base}/dripping 0 0 2000 2500`,
    // The browser cannot tell when the connection is made: before the headers the connect and
    // the read limits both count.
    `late-headers GET ${base}/late-headers 0 1000 1000 0`,
    'not-web GET file:///etc/passwd 0 0 0 0',
  ];
}

function parseAnswer(line) {
  const match = /^answer (\S+) ms=(\d+) ok=(\d) status=(\d+) body=(\d+) error=(.*)$/.exec(line);
  return match && { name: match[1], ms: Number(match[2]), ok: match[3] === '1', status: Number(match[4]),
    body: Number(match[5]), error: match[6] };
}

test('every request has one answer once the probe is done', async () => {
  const page = await openTab(browser);
  const lines = [];
  const done = new Promise((resolve) => page.on('console', (message) => {
    lines.push(message.text());
    if (message.text().startsWith('done ')) resolve();
  }));
  const cases = requestCases();
  await page.goto(`${probe.url}?${cases.map((c) => 'case=' + encodeURIComponent(c)).join('&')}`);
  let timer;
  const late = new Promise((_, reject) => { timer = setTimeout(() => reject(new Error(lines.join('\n'))), 30000); });
  await Promise.race([done, late]).finally(() => clearTimeout(timer));
  answers = new Map();
  for (const answer of lines.map(parseAnswer).filter(Boolean)) {
    assert.ok(!answers.has(answer.name), `a second answer for ${answer.name}`);
    answers.set(answer.name, answer);
  }
  assert.equal(answers.size, cases.length, lines.join('\n'));
  // No late second answer from a request that was stopped.
  await new Promise((resolve) => setTimeout(resolve, 1000));
  assert.equal(lines.filter((line) => line.startsWith('answer ')).length, cases.length, lines.join('\n'));
  await page.close();
});

const EXPECTED = [
  { name: 'small', ok: true, status: 200, body: 5 },
  { name: 'posted', ok: true, status: 200, body: 4 },
  { name: 'from-worker', ok: true, status: 200, body: 5 },
  { name: 'missing', ok: false, status: 404, body: 3, error: /^HTTP status 404$/ },
  { name: 'announced-big', ok: false, body: 0, error: /^Body limit: the answer is larger than 100000 bytes$/ },
  { name: 'unannounced-big', ok: false, body: 0, error: /^Body limit/ },
  { name: 'silent', ok: false, body: 0, error: /^Read time-out: nothing received for 1500 ms$/, ms: [1400, 4000] },
  { name: 'dripping', ok: false, body: 0, error: /^Answer time-out: the whole answer took longer than 2500 ms$/, ms: [2400, 5000] },
  { name: 'late-headers', ok: true, status: 200, body: 4 },
  { name: 'not-web', ok: false, status: 0, body: 0, error: /^Protocol not allowed/ },
];

for (const expected of EXPECTED) {
  test(`answer: ${expected.name}`, () => {
    assert.ok(answers, 'needs the probe run first');
    const answer = answers.get(expected.name);
    assert.equal(answer.ok, expected.ok);
    assert.equal(answer.body, expected.body);
    if (expected.status !== undefined) assert.equal(answer.status, expected.status);
    if (expected.error) assert.match(answer.error, expected.error);
    if (expected.ms) assert.ok(answer.ms >= expected.ms[0] && answer.ms <= expected.ms[1], `${answer.ms} ms`);
  });
}

test('a body over its limit is stopped, not loaded whole', () => {
  for (const name of ['announced', 'unannounced']) {
    assert.ok(sent.get(name) < BIG_BYTES / 4, `${name}: ${sent.get(name)} of ${BIG_BYTES} bytes sent`);
  }
});
