// The project-wide collections of linear and angle dimensions. They own their dimensions, draw
// them, and read and write them as blocks of the project file, one block per building:
// {12, version 0, count} followed by the records (316 bytes per linear dimension, 368 per angle
// dimension).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Elementsammlungen.h"

class tkvBemassung;
class tovpGebaeude;

constexpr uint32_t kArtMasse = 0x80000;
constexpr uint32_t kArtWinkelmasse = 0x860000;

class tkvAlleMasse : public tGlobaleSammlung {
public:
    tkvAlleMasse();
    ~tkvAlleMasse() override { FreeAll(); }
    tMelderang Melderang() const override { return tMelderang::Masse; }

    tkvBemassung* Mass(int32_t i) const;
    void Insert(void* item) override;
    void LoescheElementAt(int32_t index, bool mitUndo) override;
    // The dimensions of that building (all for nil), in collection order.
    std::vector<tkvBemassung*> MasseDesGebaeudes(tovpGebaeude* gebaeude) const;

    // Block of one building; an empty block when it has none.
    virtual bool BlockSchreiben(tovpGebaeude* gebaeude, std::vector<uint8_t>& block);
    // Reads a block into the collection: false with the reason for a damaged header or a newer
    // version (nothing read then); a damaged record is skipped, the rest is read, and the result
    // is false.
    virtual bool BlockLesen(tovpGebaeude* gebaeude, const std::vector<uint8_t>& block, std::string& fehler);

protected:
    virtual tkvBemassung* EinzelnesMassAusSpeicher(tSpeicherCursor& c, tovpGebaeude* gebaeude, std::string& fehler);
};

class tkvAlleWinkelMasse : public tkvAlleMasse {
public:
    tMelderang Melderang() const override { return tMelderang::Winkelmasse; }

protected:
    tkvBemassung* EinzelnesMassAusSpeicher(tSpeicherCursor& c, tovpGebaeude* gebaeude, std::string& fehler) override;
};

tkvAlleMasse& AlleMasse();
tkvAlleWinkelMasse& AlleWinkelMasse();
// Frees every dimension of both collections (the whole model is cleared).
void AlleBemassungenFreigeben();
// Registers the two blocks with the project file and the dimensions as a plan layer.
void BemassungsbloeckeAnmelden();
struct tPlanMalAuftrag;
void MasseMalen(tExtDC& dc, tkvEinGeschoss* geschoss, const tPlanMalAuftrag& auftrag);
