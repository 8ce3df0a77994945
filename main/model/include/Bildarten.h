// Codecs of the project file's element and project blocks, registered by the subsystem that owns
// the kind. The project file asks here for every building block (id = kind + 16 x building index)
// and every project-wide block it writes and reads; a kind that nobody registered is kept as read,
// byte for byte, and written back unchanged, and a new building writes the kind's empty block.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class tovpGebaeude;

// A block of one element kind of a building.
struct tElementbildArt {
    // The block of the building's elements of this kind; false or an empty block: no chunk.
    bool (*Schreiben)(tovpGebaeude* gebaeude, std::vector<uint8_t>& block) = nullptr;
    // Takes a block read from the file into the building, whose storeys are read already. False
    // with the reason when the block is damaged; the building then holds nothing of it.
    bool (*Lesen)(tovpGebaeude* gebaeude, const std::vector<uint8_t>& block, std::string& fehler) = nullptr;
};

// A project-wide block. The file is checked whole before the open project is replaced, so
// reading is split: Pruefen while the file is read, Uebernehmen once the new project is open.
struct tProjektbildArt {
    bool (*Schreiben)(std::vector<uint8_t>& block) = nullptr;
    bool (*Pruefen)(const std::vector<uint8_t>& block, std::string& fehler) = nullptr;
    void (*Uebernehmen)(const std::vector<uint8_t>& block) = nullptr;
    // A new or closed project: the kind's data go back to empty.
    void (*Leeren)() = nullptr;
};

// Registering again replaces the codec; a codec without functions removes the kind's entry.
void ElementbildArtAnmelden(uint32_t art, const tElementbildArt& codec);
const tElementbildArt* ElementbildArt(uint32_t art);
void ProjektbildArtAnmelden(uint32_t id, const tProjektbildArt& codec);
const tProjektbildArt* ProjektbildArt(uint32_t id);
// Every registered project-wide kind empties its data.
void ProjektbildArtenLeeren();
