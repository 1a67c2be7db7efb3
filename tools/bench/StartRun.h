#pragma once

#include <QTextStream>

// The program's start up to the sign-in window painted, over a program folder with the artwork and
// 10,000 entries a side, against a plain Qt Widgets program showing one window with Chinese text and a
// picture. Each start runs in a fresh process of the bench, as QApplication, the fonts and the picture
// readers are made once per process; it prints the steps of the program's start and the ratio.
void RunStartBench(QTextStream& out);
