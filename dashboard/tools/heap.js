#!/usr/bin/env node
// The fleet page's memory under hours of traffic, replayed at an accelerated rate:
// every press runs `speed` simulated seconds per real second (state once a simulated
// second, a piece every 15-25 s, alarms, sleep). Prints the page's JS heap after a
// forced garbage collection, its DOM nodes and the messages seen, once per step.
//   NODE_PATH=<build>/dashboard/node_modules node heap.js <build>/dashboard/www
//        [--presses 20] [--speed 60] [--seconds 60] [--step 10]
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const mqtt = require('mqtt');
const { Broker, Presses, launchChromium, sleep } = require('./harness.js');

async function main() {
  const www = path.resolve(process.argv[2]);
  const opt = { presses: 20, speed: 60, seconds: 60, step: 10 };
  const rest = process.argv.slice(3);
  for (let i = 0; i < rest.length; i += 2)
    opt[rest[i].replace(/^--/, '')] = Number(rest[i + 1]);
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'pressdeck-heap-'));
  const broker = new Broker(www, dir);
  await broker.start();
  const names = Array.from({ length: opt.presses }, (_, i) => `press-${i + 1}`);
  const presses = new Presses(broker, names, ['--speed', String(opt.speed)]);
  let messages = 0;
  const counter = mqtt.connect(broker.url);
  counter.on('connect', () => counter.subscribe('shop/#'));
  counter.on('message', () => ++messages);
  const browser = await launchChromium();
  try {
    const page = await browser.newPage();
    await page.goto(broker.page);
    const cdp = await page.target().createCDPSession();
    await cdp.send('Performance.enable');
    const sample = async () => {
      await cdp.send('HeapProfiler.collectGarbage');
      const heap = await cdp.send('Runtime.getHeapUsage');
      const m = (await cdp.send('Performance.getMetrics')).metrics;
      const nodes = m.find((x) => x.name === 'Nodes').value;
      return { used: heap.usedSize / 1048576, nodes };
    };
    console.log(`${opt.presses} presses, ${opt.speed}x, ${opt.seconds} s: chromium ${await browser.version()}`);
    console.log('real s  simulated h  messages  JS heap MiB  DOM nodes');
    const start = Date.now();
    for (let t = 0; t <= opt.seconds; t += opt.step) {
      await sleep(Math.max(0, start + t * 1000 - Date.now()));
      const s = await sample();
      const real = (Date.now() - start) / 1000;
      console.log(`${real.toFixed(0).padStart(6)}  ${(real * opt.speed / 3600).toFixed(2).padStart(11)}  ${String(messages).padStart(8)}  ${s.used.toFixed(2).padStart(11)}  ${String(s.nodes).padStart(9)}`);
    }
  } finally {
    await browser.close();
    counter.end(true);
    await presses.stop();
    await broker.stop();
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

main().catch((e) => { console.error(e); process.exit(1); });
