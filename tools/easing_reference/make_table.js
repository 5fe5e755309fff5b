// Writes the easing reference table that the tween tests compare against.
// Every easing of tween-functions is sampled at 101 evenly spaced points of a
// unit tween (start 0, end 1, duration 1). Run: npm install && npm run table
'use strict';
const fs = require('fs');
const path = require('path');
const easings = require('tween-functions');

const steps = 100;
const points = [];
for (let i = 0; i <= steps; i++) points.push(i / steps);

const table = { source: 'tween-functions@1.2.0', points, easings: {} };
for (const name of Object.keys(easings).sort()) {
  table.easings[name] = points.map((t) => easings[name](t, 0, 1, 1));
}

const out = path.join(__dirname, '..', '..', 'tests', 'platform', 'tween', 'easing_table.json');
// One line per easing keeps the table readable and its diffs small.
const rows = Object.entries(table.easings).map(([name, values]) => `  ${JSON.stringify(name)}: ${JSON.stringify(values)}`);
const text = `{\n "source": ${JSON.stringify(table.source)},\n "points": ${JSON.stringify(points)},\n "easings": {\n${rows.join(',\n')}\n }\n}\n`;
fs.writeFileSync(out, text);
console.log(`wrote ${Object.keys(table.easings).length} easings to ${path.relative(process.cwd(), out)}`);
