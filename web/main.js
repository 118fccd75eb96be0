// The page's entry: the tabs and the four sections.

import { reiterEinrichten } from './tabs.js';
import { analyseEinrichten } from './analysis.js';
import { loeserEinrichten } from './solver.js';
import { steckbriefEinrichten } from './steckbrief.js';
import { interpolationEinrichten } from './interpolation.js';

const reiter = reiterEinrichten(document.querySelector('[role="tablist"]'));
const analyse = analyseEinrichten();
loeserEinrichten();
steckbriefEinrichten(analyse, reiter);
interpolationEinrichten(analyse, reiter);
document.documentElement.dataset.bereit = 'ja';
if (!location.hash) document.getElementById('term').focus();
