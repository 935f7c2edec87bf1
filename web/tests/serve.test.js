// web/serve on its own: the isolation headers threads need, the types browsers insist on, gzip
// with the decoded size told, and nothing served from outside its folder.
import assert from 'node:assert/strict';
import { mkdirSync, symlinkSync, writeFileSync } from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { gunzipSync } from 'node:zlib';

import { temporaryDir } from './support/build.js';
import { serve } from './support/server.js';

const WASM = Buffer.concat([Buffer.from([0, 0x61, 0x73, 0x6d, 1, 0, 0, 0]), Buffer.alloc(4000, 7)]);

let outside, root, server;
before(async () => {
  outside = temporaryDir('outside');
  writeFileSync(path.join(outside.dir, 'secret.txt'), 'not to be served\n');
  root = temporaryDir('root');
  mkdirSync(path.join(root.dir, 'sub'));
  writeFileSync(path.join(root.dir, 'index.html'), '<!doctype html><p>page</p>\n');
  writeFileSync(path.join(root.dir, 'sub', 'game.wasm'), WASM);
  symlinkSync(path.join(outside.dir, 'secret.txt'), path.join(root.dir, 'link.txt'));
  server = await serve(root.dir);
});
after(async () => {
  await server?.close();
  root?.remove();
  outside?.remove();
});

// One raw request: the path goes out exactly as written, dots included.
function get(pathname, { method = 'GET', headers = {} } = {}) {
  const { hostname, port } = new URL(server.url);
  return new Promise((resolve, reject) => {
    const request = http.request({ hostname, port, path: pathname, method, headers }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
    });
    request.on('error', reject);
    request.end();
  });
}

test('every answer isolates the page and is never cached', async () => {
  for (const pathname of ['/', '/sub/game.wasm', '/missing.js']) {
    const { headers } = await get(pathname);
    assert.equal(headers['cross-origin-opener-policy'], 'same-origin', pathname);
    assert.equal(headers['cross-origin-embedder-policy'], 'require-corp', pathname);
    assert.equal(headers['cache-control'], 'no-store', pathname);
  }
});

test('a folder serves its index page, and wasm goes out as application/wasm', async () => {
  const page = await get('/');
  assert.equal(page.status, 200);
  assert.match(page.headers['content-type'], /^text\/html/);
  assert.match(page.body.toString(), /<p>page<\/p>/);
  const wasm = await get('/sub/game.wasm');
  assert.equal(wasm.headers['content-type'], 'application/wasm');
  assert.deepEqual(wasm.body, WASM);
});

test('gzip only for a client that accepts it, with the decoded size told', async () => {
  const packed = await get('/sub/game.wasm', { headers: { 'Accept-Encoding': 'gzip, deflate' } });
  assert.equal(packed.headers['content-encoding'], 'gzip');
  assert.equal(Number(packed.headers['content-length']), packed.body.length);
  assert.ok(packed.body.length < WASM.length / 4);
  assert.equal(Number(packed.headers['x-decoded-length']), WASM.length);
  assert.deepEqual(gunzipSync(packed.body), WASM);
  const plain = await get('/sub/game.wasm');
  assert.equal(plain.headers['content-encoding'], undefined);
  const head = await get('/sub/game.wasm', { method: 'HEAD', headers: { 'Accept-Encoding': 'gzip' } });
  assert.equal(head.body.length, 0);
  assert.equal(Number(head.headers['content-length']), packed.body.length);
});

test('nothing outside the folder is served', async () => {
  const sibling = path.basename(outside.dir);
  for (const pathname of [`/../${sibling}/secret.txt`, `/..%2f${sibling}%2fsecret.txt`, '/link.txt', '/missing.js']) {
    const { status, body } = await get(pathname);
    assert.equal(status, 404, pathname);
    assert.ok(!body.toString().includes('not to be served'), pathname);
  }
});
