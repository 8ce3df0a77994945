#include "Bildarten.h"

#include <map>

namespace bildarten_intern {

std::map<uint32_t, tElementbildArt>& Elementarten() {
    static std::map<uint32_t, tElementbildArt> m;
    return m;
}

std::map<uint32_t, tProjektbildArt>& Projektarten() {
    static std::map<uint32_t, tProjektbildArt> m;
    return m;
}

}  // namespace bildarten_intern

void ElementbildArtAnmelden(uint32_t art, const tElementbildArt& codec) {
    auto& m = bildarten_intern::Elementarten();
    if (!codec.Schreiben && !codec.Lesen) m.erase(art);
    else m[art] = codec;
}

const tElementbildArt* ElementbildArt(uint32_t art) {
    auto& m = bildarten_intern::Elementarten();
    const auto it = m.find(art);
    return it == m.end() ? nullptr : &it->second;
}

void ProjektbildArtAnmelden(uint32_t id, const tProjektbildArt& codec) {
    auto& m = bildarten_intern::Projektarten();
    if (!codec.Schreiben && !codec.Pruefen && !codec.Uebernehmen && !codec.Leeren) m.erase(id);
    else m[id] = codec;
}

const tProjektbildArt* ProjektbildArt(uint32_t id) {
    auto& m = bildarten_intern::Projektarten();
    const auto it = m.find(id);
    return it == m.end() ? nullptr : &it->second;
}

void ProjektbildArtenLeeren() {
    for (auto& [id, codec] : bildarten_intern::Projektarten()) {
        (void)id;
        if (codec.Leeren) codec.Leeren();
    }
}
