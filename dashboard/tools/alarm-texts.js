#!/usr/bin/env node
// Writes the page's alarm texts from the panel's translations, so the office
// reads an alarm in the same words as the operator at the press.
// Usage: node alarm-texts.js <Language folder> <output .js>
'use strict';
const fs = require('fs');
const path = require('path');

// Alarm code (as the panel's state carries it) -> the panel's own source text.
// The same texts the alarm panels show over every page.
const SOURCES = {
  1: 'E01:温度控头故障,\n航空插头没插紧或探温棒损坏',
  2: 'E02:发热板故障,开机后升温5分钟,温度变化没超过40℃/72°F',
  5: 'E05:休眠状态,1小时无任何操作自动进入休眠并停止加热',
  6: '挡住光栅请离开',
  7: 'E07:电机过载，驱动器报警',
  8: '请复位后再操作：点按键【←】进行复位。',
  9: '设定产量已完成',
  emergency: '急停',
};
const CONTEXT = 'ZuzAvazaAlarmForms';
// Each language's own name for the page's language menu.
const NAMES = { zh: '中文', en: 'English', de: 'Deutsch', es: 'Español', fr: 'Français', pl: 'Polski', pt: 'Português' };

function unescapeXml(s) {
  return s.replace(/&(#x[0-9a-fA-F]+|#[0-9]+|amp|lt|gt|quot|apos);/g, (m, e) => {
    if (e[0] === '#')
      return String.fromCodePoint(e[1] === 'x' ? parseInt(e.slice(2), 16) : parseInt(e.slice(1), 10));
    return { amp: '&', lt: '<', gt: '>', quot: '"', apos: "'" }[e];
  });
}

// { source text: translation } of one context of a .ts file; an unfinished or
// empty translation falls back to the source, as Qt does.
function readTs(text, context) {
  const out = {};
  const contexts = text.split('<context>');
  for (const c of contexts) {
    const name = /<name>([^<]*)<\/name>/.exec(c);
    if (!name || unescapeXml(name[1]) !== context)
      continue;
    const re = /<message[^>]*>\s*<source>([\s\S]*?)<\/source>[\s\S]*?<translation([^>]*)>([\s\S]*?)<\/translation>/g;
    let m;
    while ((m = re.exec(c)) !== null) {
      const src = unescapeXml(m[1]);
      const tr = unescapeXml(m[3]);
      const unfinished = /type="(unfinished|vanished|obsolete)"/.test(m[2]);
      out[src] = tr && !unfinished ? tr : src;
    }
  }
  return out;
}

function build(languageDir) {
  const langs = {};
  const files = fs.readdirSync(languageDir).filter((f) => f.endsWith('.ts')).sort();
  for (const f of files) {
    const text = fs.readFileSync(path.join(languageDir, f), 'utf8');
    const lang = /<TS[^>]*\blanguage="([a-z]+)/.exec(text);
    if (!lang)
      throw new Error(`${f}: no language`);
    const table = readTs(text, CONTEXT);
    const texts = {};
    for (const [code, wanted] of Object.entries(SOURCES)) {
      // A controller error is found by its "Exx:" head, so rewording the panel's
      // text does not break the page; the other alarms by their whole text.
      const head = /^E\d\d:/.exec(wanted);
      const src = head ? Object.keys(table).find((s) => s.startsWith(head[0])) : wanted;
      if (src === undefined || !(src in table))
        throw new Error(`${f}: no translation of ${JSON.stringify(wanted)} in ${CONTEXT}`);
      // A line break placed for the panel's alarm box means nothing on a tile.
      texts[code] = table[src].replace(/\s*\n\s*/g, ' ');
    }
    langs[lang[1]] = { name: NAMES[lang[1]] || lang[1], texts };
  }
  return langs;
}

function main() {
  const [languageDir, output] = process.argv.slice(2);
  if (!languageDir || !output) {
    console.error('usage: alarm-texts.js <Language folder> <output .js>');
    process.exit(2);
  }
  // Plain ASCII out: the broker serves files without a charset.
  const json = JSON.stringify(build(languageDir), null, 1)
    .replace(/[\u007f-\uffff]/g, (ch) => '\\u' + ch.charCodeAt(0).toString(16).padStart(4, '0'));
  const body = '// Generated from the panel\'s Language/*.ts by dashboard/tools/alarm-texts.js. Do not edit.\n' +
    'var ALARM_TEXTS = ' + json + ';\n';
  fs.mkdirSync(path.dirname(output), { recursive: true });
  const tmp = output + '.tmp';
  fs.writeFileSync(tmp, body);
  fs.renameSync(tmp, output);
}

if (require.main === module)
  main();
module.exports = { build, SOURCES };
