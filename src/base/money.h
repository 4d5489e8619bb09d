#pragma once

// Both functions work on the decimal value that the operator means, not on its binary approximation:
// 70 % of 180 is 126, although 180 * 0.7 falls just short of it. Every purse and prize goes through them.

/// Drops the cents, toward zero.
double TruncateMoney(double amount);

/// Rounds to `decimals` places, an exact half going to the even neighbour.
double RoundMoney(double amount, int decimals = 0);

/// The nearest whole number, halves to even. It stops at the ends of `int`, and is 0 for what is not a number.
int RoundToInt(double value);
