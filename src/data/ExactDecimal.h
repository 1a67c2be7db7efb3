#pragma once

#include <QString>

// The decimal a finite double is, every digit of it, as plain digits with an optional point and "-",
// without trailing zeros ("100000000000000.5", "-72057594037927936"). Past 2^46 yuan the doubles lie
// more than a cent apart, and no shorter text stands for one alone: each is read as exactly what it is,
// as a whole number stored is.
QString ExactDecimal(double value);
