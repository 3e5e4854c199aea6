#!/usr/bin/env node
// docs/dashboard.png: the page with working, heating, alarm, asleep and offline presses.
//   NODE_PATH=<build>/dashboard/node_modules node screenshot.js <build>/dashboard/www out.png [seconds]
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { Broker, Presses, launchChromium, sleep } = require('./harness.js');

async function main() {
  const [www, out, seconds] = process.argv.slice(2);
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'pressdeck-shot-'));
  const broker = new Broker(path.resolve(www), dir);
  await broker.start();
  const busy = new Presses(broker, ['press-1', 'press-2', 'press-3', 'press-4', 'press-5', 'press-6'], ['--speed', '3']);
  const manual = new Presses(broker, ['press-7', 'press-8'], ['--manual']);
  const gone = new Presses(broker, ['press-9'], ['--manual']);
  const browser = await launchChromium();
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 1280, height: 760 });
    await page.goto(broker.page + '?lang=en');
    await sleep(3000);
    manual.send('alarm press-7 7');
    manual.send('alarm press-8 5');
    await gone.kill();
    await sleep(1000 * (Number(seconds) || 90));
    await page.screenshot({ path: out });
  } finally {
    await browser.close();
    await busy.stop();
    await manual.stop();
    await broker.stop();
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

main().catch((e) => { console.error(e); process.exit(1); });
