// The stored record of a linear dimension (316 bytes, self-sized), its reader, and the undo
// steps of dimensions.
//
// Layout: 0 size 316 | 4 decimals | 5 type | 6 reserved 16 | 22 point 0 | 30 point 1 | 38 line
// distance | 42 storey id short (255 from 32) | 43 storey id long (a bit set below 32) |
// 47 architectural | 48 text properties 68 | 116 opening heights | 120 angle flag | 124..155 text
// anchors, manual flags, quarter turns | 156 own id | 160 in cm | 164 without unit | 168 172 3D
// object ids | 176 fixed direction | 180 normal | 188 offset | 192 text angle | 196 automatic |
// 197 text alignment | 198 leg length | 202 arc radius | 206 apply distance | 207 text offset |
// 215 texts automatic | 216..239 text offsets, reserved | 240 three line styles of 20 |
// 300 stroke, overshoot, tick, text shift.
#include <cstring>

#include "Bemassung.h"
#include "Geschoss.h"
#include "Massesammlungen.h"
#include "Sammlungsblock.h"
#include "UndoGenerisch.h"

namespace bemassungsabbild_intern {

void PunktSetzen(uint8_t* s, size_t o, const tV2& p) {
    FeldSSetzen(s, o, p.x);
    FeldSSetzen(s, o + 4, p.y);
}

tV2 PunktLesen(const uint8_t* s, size_t o) { return {FeldS(s, o), FeldS(s, o + 4)}; }

// The undo step of a moved or edited dimension: it keeps points, line, settings and bindings.
class tUndoMassVeraendern : public tUndoSelektierbaresVeraendern {
public:
    tUndoMassVeraendern(tkvBemassung* m, int32_t zusatz) : tUndoSelektierbaresVeraendern(m, MassUndoResID, zusatz, nullptr) {
        Erfassen();
    }
    tV2 Punkte[2];
    tMassEcke Ecken[2];
    tMLInfo ML;
    tMassProps Props;
    bool UNDOREDOIntern(int32_t modus) override {
        auto* m = static_cast<tkvBemassung*>(Element());
        if (!m) return false;
        const tV2 p[2] = {m->diePunkte[0], m->diePunkte[1]};
        const tMassEcke e[2] = {m->dieMassEcken[0], m->dieMassEcken[1]};
        const tMLInfo ml = m->dieMLInfo;
        const tMassProps props = m->dieMassProps;
        if (modus == 0) {
            m->dieMassProps = Props;
            m->diePunkte[0] = Punkte[0];
            m->diePunkte[1] = Punkte[1];
            m->dieMassEcken[0] = Ecken[0];
            m->dieMassEcken[1] = Ecken[1];
            m->dieMLInfo = ML;
            m->WandbindungenEintragen();
            m->NeuBerechnen();
        }
        Punkte[0] = p[0];
        Punkte[1] = p[1];
        Ecken[0] = e[0];
        Ecken[1] = e[1];
        ML = ml;
        Props = props;
        return true;
    }
};

// Insertion (and deletion) of a dimension: the step keeps the dimension while it is out.
class tUndoMassLoeschen : public tUnDoSelektierbaresLoeschen {
public:
    tUndoMassLoeschen(tkvBemassung* m, bool einfuegung, int32_t zusatz)
        : tUnDoSelektierbaresLoeschen(m, einfuegung, MassUndoResID, zusatz, nullptr) {
        Besitz = 1;
    }
    bool Einfuegen() override {
        auto* m = static_cast<tkvBemassung*>(Element());
        if (!m || !m->meineSammlung) return false;
        m->meineSammlung->Insert(m);
        return true;
    }
};

}  // namespace bemassungsabbild_intern

tUndoObjekt* tkvBemassung::ErzeugeUndoObjektIntern(int32_t art) {
    using namespace bemassungsabbild_intern;
    switch (art) {
        case 0: return new tUndoMassLoeschen(this, true, UndoEinfuegen);
        case 1: return new tUndoMassLoeschen(this, false, UndoLoeschenText);
        case 2: return new tUndoMassVeraendern(this, UndoVerschieben);
        case 3: return new tUndoMassVeraendern(this, UndoBearbeiten);
        default: return nullptr;
    }
}

bool tkvBemassung::AllgemeinLoeschenIntern(bool& flag) { return AnnotationLoeschen(meineSammlung, this, flag); }

void tkvBemassung::RecordVorgaben(uint8_t* s) {
    const tBemassungsvorgaben& v = Bemassungsvorgaben();
    std::memset(s, 0, MassRecordGroesse);
    s[47] = v.Props.architektengerecht;
    TextPropsSchreiben(v.Text, s + 48);
    FeldLSetzen(s, 116, (v.Props.oeffnungshoeheFT || v.Props.oeffnungshoeheWL) ? 1 : 0);
    FeldLSetzen(s, 160, v.Props.architektengerechtInCM ? 1 : 0);
    FeldLSetzen(s, 164, v.Props.ohneMasseinheit ? 1 : 0);
    const tLinienstil stil;
    for (int32_t i = 0; i < 3; ++i) LinienstilSchreiben(stil, s + 240 + 20 * static_cast<size_t>(i));
    FeldSSetzen(s, 300, 0.0025f);
    FeldSSetzen(s, 304, 0.0015f);
    FeldSSetzen(s, 308, 0.001f);
    FeldSSetzen(s, 312, 0.0f);
}

void tkvBemassung::RecordSchreiben(uint8_t* s) {
    using namespace bemassungsabbild_intern;
    std::memset(s, 0, MassRecordGroesse);
    FeldLSetzen(s, 0, MassRecordGroesse);
    s[4] = dieMassProps.dieNachkommastellen;
    s[5] = dieMassProps.derMasstyp;
    PunktSetzen(s, 22, diePunkte[0]);
    PunktSetzen(s, 30, diePunkte[1]);
    FeldSSetzen(s, 38, dieMLInfo.derAbstand);
    GeschossReferenzSchreiben(s, 42, dieGeschossVar ? dieGeschossVar->dieGeschossID : 0);
    s[47] = dieMassProps.architektengerecht;
    TextPropsSchreiben(dieTextProps, s + 48);
    FeldLSetzen(s, 116, (dieMassProps.oeffnungshoeheFT || dieMassProps.oeffnungshoeheWL) ? 1 : 0);
    FeldLSetzen(s, 156, EID.id);
    FeldLSetzen(s, 160, dieMassProps.architektengerechtInCM ? 1 : 0);
    FeldLSetzen(s, 164, dieMassProps.ohneMasseinheit ? 1 : 0);
    FeldLSetzen(s, 168, dieObjektIDs[0]);
    FeldLSetzen(s, 172, dieObjektIDs[1]);
    FeldLSetzen(s, 176, dieMassProps.dieAusrichtungsart);
    PunktSetzen(s, 180, dieMLInfo.dieNormale);
    FeldSSetzen(s, 188, dieMLInfo.derVersatz);
    FeldSSetzen(s, 192, dieMassProps.derSchriftwinkel);
    s[196] = dieMassProps.automatischPositionieren;
    s[197] = dieMassProps.dieTextausrichtung;
    FeldSSetzen(s, 198, dieMassProps.dieSchenkellaenge);
    FeldSSetzen(s, 202, dieMassProps.derKreisradius);
    s[206] = abstandAnwenden;
    PunktSetzen(s, 207, derTextversatz);
    s[215] = textAutomatisch;
    LinienstilSchreiben(derUeberstandStil, s + 240);
    LinienstilSchreiben(derHilfslinienStil, s + 260);
    LinienstilSchreiben(derBegrenzungStil, s + 280);
    FeldSSetzen(s, 300, derStrichSenkrecht);
    FeldSSetzen(s, 304, derStrichWaagerecht);
    FeldSSetzen(s, 308, derKringelRadius);
    FeldSSetzen(s, 312, dieTextVerschiebung);
}

bool tkvBemassung::inSpeicherSchreiben(tSpeicherCursor& c) {
    uint8_t satz[MassRecordGroesse];
    RecordSchreiben(satz);
    return InSpeicherKopieren(c, satz, MassRecordGroesse);
}

void tkvBemassung::RecordUebernehmen(const uint8_t* s) {
    using namespace bemassungsabbild_intern;
    abstandAnwenden = s[206];
    textAutomatisch = s[215];
    derTextversatz = PunktLesen(s, 207);
    LinienstilLesen(s + 240, derUeberstandStil);
    LinienstilLesen(s + 260, derHilfslinienStil);
    LinienstilLesen(s + 280, derBegrenzungStil);
    derStrichSenkrecht = FeldS(s, 300);
    derStrichWaagerecht = FeldS(s, 304);
    derKringelRadius = FeldS(s, 308);
    dieTextVerschiebung = FeldS(s, 312);
    if (FeldL(s, 156) > 0) EIDUebernehmen(FeldL(s, 156));
    NeuBerechnen();
}

tMassProps tkvBemassung::PropsAusRecord(const uint8_t* s) {
    tMassProps p;
    p.dieNachkommastellen = s[4];
    p.derMasstyp = s[5];
    p.architektengerecht = s[47];
    p.architektengerechtInCM = FeldL(s, 160) != 0;
    p.ohneMasseinheit = FeldL(s, 164) != 0;
    p.oeffnungshoeheFT = FeldL(s, 116) != 0;
    p.dieAusrichtungsart = static_cast<uint8_t>(FeldL(s, 176));
    p.oeffnungshoeheWL = FeldL(s, 116) != 0;
    p.automatischPositionieren = s[196];
    p.dieTextausrichtung = s[197];
    p.dieSchenkellaenge = FeldS(s, 198);
    p.derKreisradius = FeldS(s, 202);
    p.derSchriftwinkel = FeldS(s, 192);
    return p;
}

tMLInfo tkvBemassung::MLAusRecord(const uint8_t* s) {
    using namespace bemassungsabbild_intern;
    tMLInfo ml;
    ml.derAbstand = FeldS(s, 38);
    ml.dieNormale = PunktLesen(s, 180);
    ml.derVersatz = FeldS(s, 188);
    return ml;
}

tkvEinGeschoss* tkvBemassung::RecordGeschoss(const uint8_t* s, tovpGebaeude* gebaeude, std::string& fehler) {
    const int32_t id = GeschossReferenzLesen(s, 42);
    tkvEinGeschoss* g = gebaeude ? gebaeude->GeschossMitID(id) : nullptr;
    if (!g) fehler = "Vermassung: Geschoss " + std::to_string(id) + " unbekannt";
    return g;
}

tkvBemassung* tkvBemassung::AusSpeicher(tkvAlleMasse* sammlung, tSpeicherCursor& c, tovpGebaeude* gebaeude,
                                        std::string& fehler) {
    using namespace bemassungsabbild_intern;
    uint8_t s[MassRecordGroesse];
    RecordVorgaben(s);
    if (!BlockAusSpeicherKopieren(s, c, MassRecordMindestens, MassRecordGroesse)) {
        fehler = "Vermassung: Abbild zu kurz oder abgeschnitten";
        return nullptr;
    }
    tkvEinGeschoss* g = RecordGeschoss(s, gebaeude, fehler);
    if (!g) return nullptr;
    const tV2 p0 = PunktLesen(s, 22), p1 = PunktLesen(s, 30);
    tMassEcke e0, e1;
    PunkteAnOeffnungenBinden(g, p0, e0, e1, p1);
    tTextProps text;
    TextPropsLesen(s + 48, text);
    auto* m = new tkvBemassung(sammlung, PropsAusRecord(s), e0, e1, p0, p1, MLAusRecord(s), g, text, false);
    m->dieObjektIDs[0] = FeldL(s, 168);
    m->dieObjektIDs[1] = FeldL(s, 172);
    m->RecordUebernehmen(s);
    return m;
}

void GeschossReferenzSchreiben(uint8_t* s, size_t o, int32_t id) {
    if (id >= 0 && id < 32) {
        s[o] = static_cast<uint8_t>(id);
        FeldLSetzen(s, o + 1, static_cast<int32_t>(1u << id));
    } else {
        s[o] = 255;
        FeldLSetzen(s, o + 1, id);
    }
}

int32_t GeschossReferenzLesen(const uint8_t* s, size_t o) { return s[o] < 32 ? s[o] : FeldL(s, o + 1); }
