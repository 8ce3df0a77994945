// The shared block form of the annotation collections.
#include "Sammlungsblock.h"

#include "Selektierbares.h"
#include "Undo.h"

namespace sammlungsblock_intern {
constexpr int32_t kKopf = 12;
}

bool SammlungsblockSchreiben(const std::vector<tkvSelektierbares*>& elemente, tBlockkopfFeld feld,
                             std::vector<uint8_t>& block) {
    using sammlungsblock_intern::kKopf;
    block.clear();
    if (elemente.empty()) return true;
    size_t n = kKopf;
    for (tkvSelektierbares* e : elemente) n += static_cast<size_t>(e->nBytesZumSpeichern());
    block.assign(n, 0);
    tSpeicherCursor c = tSpeicherCursor::Schreiben(block.data(), block.size());
    const int32_t zweites = feld == tBlockkopfFeld::Groesse ? static_cast<int32_t>(n) : 0;
    bool ok = SchreibeL(c, kKopf) && SchreibeL(c, zweites) && SchreibeL(c, static_cast<int32_t>(elemente.size()));
    for (tkvSelektierbares* e : elemente) ok = ok && e->inSpeicherSchreiben(c);
    // Images may be shorter than their announced size (texts count a spare byte): cut the rest.
    if (ok && feld == tBlockkopfFeld::Groesse && c.Pos != block.size()) {
        block.resize(c.Pos);
        FeldLSetzen(block.data(), 4, static_cast<int32_t>(c.Pos));
    } else if (ok) {
        block.resize(c.Pos);
    }
    return ok;
}

bool SammlungsblockLesen(const std::vector<uint8_t>& block, tBlockkopfFeld feld, const char* name,
                         const tElementleser& lesen, const std::function<void(tkvSelektierbares*)>& einfuegen,
                         std::string& fehler) {
    using sammlungsblock_intern::kKopf;
    if (block.empty()) return true;
    tSpeicherCursor c = tSpeicherCursor::Lesen(block.data(), block.size());
    int32_t kopf = 0, zweites = 0, anzahl = 0;
    if (!LeseL(c, kopf) || !LeseL(c, zweites) || !LeseL(c, anzahl) || kopf != kKopf || anzahl < 0) {
        fehler = std::string(name) + ": ungueltiger Blockkopf";
        return false;
    }
    if (feld == tBlockkopfFeld::Version && zweites > 0) {
        fehler = "Version zu gro\xDF (" + std::to_string(zweites) + " > 0).";
        return false;
    }
    if (feld == tBlockkopfFeld::Groesse && (zweites < kKopf || static_cast<size_t>(zweites) > block.size())) {
        fehler = std::string(name) + ": Blockgroesse passt nicht";
        return false;
    }
    int32_t gelesen = 0;
    for (int32_t i = 0; i < anzahl && c.Rest() > 0; ++i) {
        std::string grund;
        const size_t vorher = c.Pos;
        tkvSelektierbares* e = lesen(c, grund);
        if (!e) {
            fehler = grund;
            if (c.Pos == vorher) break;   // a record that cannot be stepped over ends the block
            continue;
        }
        einfuegen(e);
        ++gelesen;
    }
    if (gelesen != anzahl && fehler.empty()) fehler = std::string(name) + ": Block unvollstaendig";
    return gelesen == anzahl;
}

bool AnnotationLoeschen(TCollection* sammlung, tkvSelektierbares* element, bool& flag) {
    flag = false;
    if (sammlung) {
        const int32_t i = sammlung->IndexOf(static_cast<TBPObject*>(element));
        if (i >= 0) sammlung->AtDelete(i);
    }
    if (!UndoMoeglich() && !UndoRedoLaeuft()) delete element;
    return true;
}
