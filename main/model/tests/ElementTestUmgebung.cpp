// Shared parts of the element tests: counters of the test kinds, the clipboard reader of the
// test kind, and a message log in place of boxes.
#include <string>
#include <vector>

#include "ElementTestelement.h"
#include "Meldungen.h"

int32_t tTestElement::Lebend = 0;
int32_t tZaehlPolygon::Lebend = 0;
TCollection* tTestElement::ZielSammlung = nullptr;

std::vector<std::string>& ElementMeldungen() {
    static std::vector<std::string> log;
    return log;
}

namespace {
int32_t Protokollieren(void*, const char* text, tArgumentliste argumente) {
    char puffer[1024];
    if (argumente) FormatiereSicher(puffer, sizeof puffer, text, argumente);
    else StrKopiereSicher(puffer, sizeof puffer, text);
    ElementMeldungen().push_back(puffer);
    return 0;
}
}  // namespace

void tElementUmgebung::MeldungenUmleiten(bool an) {
    static int32_t tiefe = 0;
    static tMeldungsumleitung vorher;
    ClipboardLeserRegistrieren(TestArt, tTestElement::Lesen);
    if (an) {
        if (tiefe++ > 0) return;
        MeldungenUnterdruecken();
        MeldungsumleitungSetzen(vorher, Protokollieren, nullptr);
    } else if (tiefe > 0 && --tiefe == 0) {
        tMeldungsumleitung ohne;
        MeldungsumleitungSetzen(ohne, vorher.rueckruf, vorher.logger);
        MeldungenZulassen();
    }
}

tkvSelektierbares* tTestElement::Lesen(tSpeicherCursor& c, tkvEinGeschoss* g, const tV2&) {
    int32_t kopf, groesse, wert, label;
    tV2 ecken[4];
    tSpeicherCursor k = c;
    bool ok = LeseL(k, kopf) && LeseL(k, groesse) && LeseL(k, wert) && kopf == 12 && groesse >= 48;
    for (tV2& e : ecken) ok = ok && LeseS(k, e.x) && LeseS(k, e.y);
    ok = ok && LeseL(k, label) && label >= 0 && label == groesse - 48 && static_cast<size_t>(label) <= k.Rest();
    if (!ok) {
        c.Fehler = "Testelement: beschädigtes Bild";
        return nullptr;
    }
    auto* e = new tTestElement(g, ZielSammlung, 0, 0);
    for (int32_t i = 0; i < 4; ++i) e->dieEcken[i] = ecken[i];
    e->Wert = wert;
    e->PositionsbezeichnungAusSpeicher(k, label);
    c = k;
    return e;
}
