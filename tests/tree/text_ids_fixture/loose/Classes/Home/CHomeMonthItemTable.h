#pragma once
// Stands for the tree's file of this name, whose item id the check lists as no text id: here that literal is gone.
constexpr int kItemMonthly = 0;
