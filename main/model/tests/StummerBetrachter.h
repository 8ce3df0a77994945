// A view observer for tests: made with the views' list as its owner, answering every notice a
// test does not look at with nothing.
#pragma once
#include "Weltbetrachter.h"

class tStummerBetrachter : public tWeltbetrachter {
public:
    tStummerBetrachter() : tWeltbetrachter(&alleWeltbetrachter()) {}
    void wbGeschossLoeschen(tkvEinGeschoss*) override {}
    void wbEinheitGeloescht(void*) override {}
    void wbGebaeudeGeloescht(tovpGebaeude*) override {}
    void wbUeberpruefeGeschossSichtbarkeit(tkvEinGeschoss*) override {}
    void SetzeClipbereich2D() override {}
    void wbDragNDrop(bool) override {}
    void wbFenstertitelAktualisieren() override {}
};
