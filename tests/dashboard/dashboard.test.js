// The fleet page in Debian's chromium against a real Mosquitto and three simulated presses.
// Run by ctest (DASHBOARD_WWW: the built page, NODE_PATH: its node_modules).
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const mqtt = require('mqtt');
const { Broker, Presses, launchChromium } = require('../../dashboard/tools/harness.js');

const WWW = process.env.DASHBOARD_WWW;
let dir, broker, browser, page;
const press = {};   // name -> its own process, so one can be killed alone

function tile(name) {
  return `section.tile[data-press="${name}"]`;
}

async function waitTile(name, pred, timeout, arg) {
  await page.waitForFunction((sel, src, a) => {
    const t = document.querySelector(sel);
    return t && new Function('t', 'a', 'return (' + src + ')(t, a)')(t, a);
  }, { timeout: timeout || 10000, polling: 20 }, tile(name), pred.toString(), arg);
}

async function read(name) {
  return page.$eval(tile(name), (t) => ({
    state: t.dataset.state, reason: t.dataset.reason, badge: t.querySelector('.badge').textContent,
    temp: t.querySelector('.temp').textContent, today: t.querySelector('.today').textContent,
    alarm: t.querySelector('.alarm').textContent,
    history: [...t.querySelectorAll('.history li')].map((li) => li.textContent),
  }));
}

async function startPress(name) {
  press[name] = new Presses(broker, [name], ['--manual']);
  await waitTile(name, (t) => t.dataset.state === 'ready');
}

before(async () => {
  assert.ok(WWW && fs.existsSync(path.join(WWW, 'index.html')), 'DASHBOARD_WWW names the built page');
  dir = fs.mkdtempSync(path.join(os.tmpdir(), 'pressdeck-dash-'));
  broker = new Broker(WWW, dir);
  await broker.start();
  browser = await launchChromium();
  page = await browser.newPage();
  page.on('pageerror', (e) => console.log('page error:', e.message));
  await page.goto(broker.page + '?lang=en');
  for (const name of ['press-10', 'press-2', 'press-9'])
    await startPress(name);
});

after(async () => {
  for (const p of Object.values(press))
    await p.stop();
  if (browser)
    await browser.close();
  if (broker)
    await broker.stop();
  fs.rmSync(dir, { recursive: true, force: true });
});

test('one tile per press, sorted by name, with temperature against set point', async () => {
  const names = await page.$$eval('section.tile', (ts) => ts.map((t) => t.dataset.press));
  assert.deepStrictEqual(names, ['press-2', 'press-9', 'press-10']);
  const t = await read('press-2');
  assert.strictEqual(t.badge, 'ready');
  assert.match(t.temp, /^\d+\.\d °C \/ \d+ °C$/);
  assert.match(t.today, /^\d+$/);
  const points = await page.$eval(tile('press-2') + ' polyline', (l) => l.getAttribute('points'));
  assert.ok(points.length > 0, 'the sparkline has points');
});

test('a counted piece shows within a second', async () => {
  const before = Number((await read('press-9')).today);
  const sent = Date.now();
  press['press-9'].send('count press-9');
  await waitTile('press-9', (t, n) => t.querySelector('.today').textContent === String(n), 5000, before + 1);
  const took = Date.now() - sent;
  console.log(`piece shown after ${took} ms`);
  assert.ok(took < 1000, `shown after ${took} ms`);
});

test('an alarm shows its text in the chosen language and stays in the history', async () => {
  const p = press['press-10'];
  p.send('alarm press-10 1');
  await waitTile('press-10', (t) => t.dataset.state === 'alarm');
  let t = await read('press-10');
  assert.match(t.alarm, /^E01: Temperature sensor fault/);
  await page.select('#lang', 'de');
  t = await read('press-10');
  assert.match(t.alarm, /^E01: Temperaturfühler defekt/);
  assert.match(t.history[0], /^\d\d:\d\d:\d\d {2}E01: Temperaturfühler/);
  await page.select('#lang', 'en');

  p.send('alarm press-10 0');
  p.send('estop press-10 1');
  await waitTile('press-10', (t) => t.querySelector('.badge').textContent === 'E-stop');
  assert.strictEqual((await read('press-10')).alarm, 'EMERGENCY STOP');
  p.send('estop press-10 0');
  await waitTile('press-10', (t) => t.dataset.state === 'ready');
  t = await read('press-10');
  assert.strictEqual(t.alarm, '');
  assert.strictEqual(t.history.length, 2);
  assert.match(t.history[1], /E01: Temperature sensor fault/);
});

test('event history entries replace the alarms read from the state', async () => {
  const c = mqtt.connect(broker.url);
  await new Promise((r) => c.on('connect', r));
  const time = new Date().toISOString();
  // As the panel's event log publishes them.
  c.publish('shop/press-10/event', JSON.stringify({ time, kind: 'alarm', code: 'E07', value: '', material: 'DTF', user: 'Guest', seq: 1 }));
  c.publish('shop/press-10/event', JSON.stringify({ time, kind: 'material', code: '', value: 'Cap', material: 'Cap', user: 'Guest', seq: 2 }));
  await waitTile('press-10', (t) => t.querySelectorAll('.history li').length === 2 &&
                 /material Cap$/.test(t.querySelector('.history li').textContent));
  assert.match((await read('press-10')).history[1], /E07: Motor overload/);
  await new Promise((r) => c.end(false, r));
});

test('names from the broker are text, and a cleared status removes the tile', async () => {
  const c = mqtt.connect(broker.url);
  await new Promise((r) => c.on('connect', r));
  const name = '<img src=x onerror=alert(1)>';
  c.publish(`shop/${name}/status`, 'online', { retain: true });
  await page.waitForFunction((n) => [...document.querySelectorAll('.tile .name')].some((e) => e.textContent === n),
                             { timeout: 10000 }, name);
  assert.strictEqual(await page.$$eval('#tiles img', (l) => l.length), 0);
  c.publish(`shop/${name}/status`, '', { retain: true });
  await page.waitForFunction(() => document.querySelectorAll('section.tile').length === 3, { timeout: 10000 });
  await new Promise((r) => c.end(false, r));
});

test('a killed press shows offline through its last will', async () => {
  await press['press-2'].kill();
  await waitTile('press-2', (t) => t.dataset.state === 'offline', 9000);
  // Before the 10 s of silence: it was the last will.
  assert.strictEqual((await read('press-2')).reason, 'status');
  assert.strictEqual((await read('press-2')).badge, 'offline');
});

test('a press that stays connected but goes silent shows offline after 10 s', async () => {
  press['press-9'].send('freeze press-9');
  await waitTile('press-9', (t) => t.dataset.state === 'offline', 20000);
  const t = await read('press-9');
  assert.strictEqual(t.reason, 'stale');
  assert.match(t.badge, /^no data \d+ s$/);
  assert.strictEqual((await read('press-10')).state, 'ready', 'a press that speaks stays online');
});

test('the page reconnects after the broker restarts', async () => {
  await broker.stop();
  await page.waitForFunction(() => document.body.dataset.link === 'down', { timeout: 10000 });
  await broker.start();
  await page.waitForFunction(() => document.body.dataset.link === 'up', { timeout: 20000 });
  // The press reconnects too; its next piece reaches the page through the new connection.
  await waitTile('press-10', (t) => t.dataset.state === 'ready', 20000);
  const before = Number((await read('press-10')).today);
  press['press-10'].send('count press-10');
  await waitTile('press-10', (t, n) => t.querySelector('.today').textContent === String(n), 10000, before + 1);
});
