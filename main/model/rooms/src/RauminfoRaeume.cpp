// The walk over the project for the area classes, and the room-book stand-ins of room records.
#include "RauminfoRaeume.h"

#include <array>
#include <map>
#include <memory>

#include "Din277.h"
#include "Geschoss.h"
#include "Mauerliste.h"
#include "Numerierobjekt.h"
#include "Raum.h"
#include "Raumbuch.h"
#include "Raumdaten.h"

namespace rauminfo_raeume_intern {

// A room's only area the rooms compute is its floor area; the views select among a room's
// areas, so a room with floor area has areas in each of them and a room without in none.
constexpr uint16_t kAlleAnsichten = static_cast<uint16_t>((1u << RIAnsichten) - 1);
constexpr int32_t kRegionen = 4;

// A room record as the room book's queries see it; the live room is the one bound in the last
// rebuild.
class tRaumbuchRaum : public tRaumbuchTeil {
public:
    explicit tRaumbuchRaum(tPersistenterRaum* p) : p_(p) {}
    bool NichtInsRaumbuch() override { return !p_->derAktuelleRaum || ::NichtInsRaumbuch(*p_->derAktuelleRaum); }
    tkvEinGeschoss* RaumbuchGeschoss() override { return p_->dieMauerliste ? p_->dieMauerliste->dasGeschoss : nullptr; }
    tPersistenterRaum* Datensatz() const { return p_; }

private:
    tPersistenterRaum* p_;
};

uint16_t AnsichtenMitFlaechen(const tkvRaum& raum) { return RBFlaeche(raum, false) > 0 ? kAlleAnsichten : 0; }

// The usage group of a record's usage; a usage the table does not know counts as unassigned.
int32_t Nutzungsgruppe(const tPersRaumDaten& d) {
    const tNutzungsart* art = NutzArtAusOZ(d.dieNutzungsart.c_str());
    if (!art) art = NichtZugeordneteNutzungsart();
    return art ? art->Gruppe : 0;
}

class tRaeumeQuelle : public tRauminfoQuelle {
public:
    bool Projekt(std::vector<tRauminfoGebaeude>& gebaeude, int32_t& wohneinheiten) override;
    tbpNumerierObjekt* ProjektNumerierer() override {
        return ProjektHaken().Numerierer ? ProjektHaken().Numerierer() : nullptr;
    }
    tRaumbuchTeil* RaumDesEintrags(void* datensatz) override {
        auto it = teile_.find(datensatz);
        return it == teile_.end() ? nullptr : it->second.get();
    }
    void* DatensatzDesRaums(tRaumbuchTeil* raum) override {
        auto it = datensaetze_.find(raum);
        return it == datensaetze_.end() ? nullptr : it->second;
    }
    bool HatFlaechen(tRaumbuchTeil* raum, int32_t ansicht) override {
        auto* p = static_cast<tPersistenterRaum*>(DatensatzDesRaums(raum));
        if (!p || !p->derAktuelleRaum || ansicht < 0 || ansicht >= RIAnsichten) return false;
        return (AnsichtenMitFlaechen(*p->derAktuelleRaum) >> ansicht) & 1u;
    }
    bool EsGibtFlaechen(void* teil, int32_t region, int32_t ansicht) override {
        auto it = flaechen_.find(teil);
        if (it == flaechen_.end() || region < 0 || region >= kRegionen || ansicht < 0 || ansicht >= RIAnsichten)
            return false;
        return (it->second[static_cast<size_t>(region)] >> ansicht) & 1u;
    }
    bool NichtInsRaumbuch(void* teil) override {
        auto it = geschosse_.find(teil);
        if (it != geschosse_.end()) return it->second->NichtInsRaumbuch();
        auto jt = gebaeude_.find(teil);
        return jt != gebaeude_.end() && !jt->second->InRauminfos;
    }
    // Housing units, balconies and terrains keep no room information of their own here: the
    // project has none of them.
    void WeitereRauminfoInit() override {}
    void WeitereRauminfoExit() override {}

private:
    void GeschossLesen(tovpGebaeude* gb, tkvEinGeschoss* g, tRauminfoGeschoss& s);
    void FlaechenMerken(void* teil, int32_t region, uint16_t ansichten);

    std::map<void*, std::unique_ptr<tRaumbuchRaum>> teile_;
    std::map<tRaumbuchTeil*, void*> datensaetze_;
    // Per storey and building: the views with areas, for any region (0) and each region.
    std::map<void*, std::array<uint16_t, kRegionen>> flaechen_;
    std::map<void*, tkvEinGeschoss*> geschosse_;
    std::map<void*, tovpGebaeude*> gebaeude_;
};

void tRaeumeQuelle::FlaechenMerken(void* teil, int32_t region, uint16_t ansichten) {
    std::array<uint16_t, kRegionen>& f = flaechen_[teil];
    f[0] |= ansichten;
    if (region > 0 && region < kRegionen) f[static_cast<size_t>(region)] |= ansichten;
}

void tRaeumeQuelle::GeschossLesen(tovpGebaeude* gb, tkvEinGeschoss* g, tRauminfoGeschoss& s) {
    s.Geschoss = g;
    geschosse_[g] = g;
    auto* liste = dynamic_cast<tkvMauerliste*>(g->dieMauerliste);
    if (!liste || !liste->dieWohnung) return;
    const tkvWohnung& w = *liste->dieWohnung;
    for (int32_t i = 1; i < w.dieRaeume.Count; ++i) {   // the flat itself is no room
        tkvRaum* r = w.Raum(i);
        tPersistenterRaum* p = r->derPersRaum;
        if (!p) continue;
        const tPersRaumDaten& d = RaumDaten(*p);
        tRauminfoRaum e;
        e.Datensatz = p;
        e.Gruppe = Nutzungsgruppe(d);
        e.Region = d.dieUmschliessungsart;
        e.AnsichtenMitFlaechen = AnsichtenMitFlaechen(*r);
        e.NichtInsRaumbuch = ::NichtInsRaumbuch(*r);
        s.Raeume.push_back(e);
        auto teil = std::make_unique<tRaumbuchRaum>(p);
        datensaetze_[teil.get()] = p;
        teile_[p] = std::move(teil);
        if (e.NichtInsRaumbuch) continue;
        FlaechenMerken(g, e.Region, e.AnsichtenMitFlaechen);
        FlaechenMerken(gb, e.Region, e.AnsichtenMitFlaechen);
    }
}

// Buildings left out of the room information take no part; records of an earlier walk are
// forgotten (a rebuild may have freed them).
bool tRaeumeQuelle::Projekt(std::vector<tRauminfoGebaeude>& gebaeude, int32_t& wohneinheiten) {
    teile_.clear();
    datensaetze_.clear();
    flaechen_.clear();
    geschosse_.clear();
    gebaeude_.clear();
    gebaeude.clear();
    wohneinheiten = 0;
    TCollection& alle = ProjektGebaeude();
    if (alle.Count == 0) return false;
    for (int32_t i = 0; i < alle.Count; ++i) {
        tovpGebaeude* gb = alle.AtAls<tovpGebaeude>(i);
        gebaeude_[gb] = gb;
        if (!gb->InRauminfos) continue;
        tRauminfoGebaeude eintrag;
        eintrag.Gebaeude = gb;
        eintrag.Geschosse.resize(static_cast<size_t>(gb->Count()));
        for (int32_t k = 0; k < gb->Count(); ++k) GeschossLesen(gb, gb->Geschoss(k), eintrag.Geschosse[static_cast<size_t>(k)]);
        gebaeude.push_back(std::move(eintrag));
    }
    return true;
}

}  // namespace rauminfo_raeume_intern

tRauminfoQuelle& RaeumeRauminfoQuelle() {
    static rauminfo_raeume_intern::tRaeumeQuelle quelle;
    return quelle;
}
