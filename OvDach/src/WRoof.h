// The outside roof library that lays out roofs whose sides carry barrel segments: its binder
// and the wrapper of one of its roofs. The library comes as two modules beside the program;
// when they are missing every such roof fails to compute, with one message per process.
#pragma once

#include <cstddef>
#include <cstdint>

// A profile exchanged with the library by address (272 bytes); the library fills its defaults.
struct WRoofProfile {
    double neigung = 0;          // 0 pitch; 90 a gable or wall
    double wert8 = 0;            // 8 a horizontal measure (barrel: value 4)
    double hoehe16 = 0;          // 16 height of a crease
    double grundwert = 0;        // 24
    uint8_t frei32[16] = {};     // 32
    double form48 = 0;           // 48 (barrel: value 2)
    double wert56 = 0;           // 56
    double hoehe64 = 0;          // 64 the segment's height
    double winkel72 = 0;         // 72
    double wert80 = 0;           // 80 read back as an integer
    uint8_t frei88[8] = {};      // 88
    double wert96 = 0;           // 96 (barrel: value 1)
    double wert104 = 0;          // 104 (barrel: value 3)
    double wand112 = 0;          // 112
    uint8_t frei120[88] = {};    // 120
    double start[2] = {0, 0};    // 208 start of the profile's eave line
    double ende[2] = {0, 0};     // 224 its end
    uint8_t frei240[8] = {};     // 240
    int32_t flag248 = 0;         // 248
    uint8_t frei252[8] = {};     // 252
    int32_t wort260 = 0;         // 260
    int32_t variante = 0;        // 264 0, or 4 for a side whose first segment is a barrel
    int32_t flag268 = 0;         // 268
};
static_assert(sizeof(WRoofProfile) == 272);

// The program's folder (the main executable's, ending with a backslash); false when unknown.
bool GetProgramFolder(char* buffer, size_t size);
// The folder of the module this code is in (the roof library's own file), without its last
// backslash, into a buffer of MAX_PATH bytes; 1, or 0 and an empty buffer when it is unknown.
int32_t ModulVerzeichnis(char* buffer);
// Binds both modules from the folder once per process; message (1024 bytes) gets the reason.
bool LoadRoofLibraries(const char* folder, char* message);
bool RoofLibrariesBound();

// One roof inside the outside library.
class CWRoof {
public:
    CWRoof();
    virtual void Close();
    virtual bool Create();
    virtual ~CWRoof();
    CWRoof(const CWRoof&) = delete;
    CWRoof& operator=(const CWRoof&) = delete;

    int32_t Handle = 0;
    uint8_t CreateData[160] = {};
    double ClipVuz1 = 2.0;
    int32_t ClipVuz2 = 30;
    double ClipVuz3 = 50.0;
    double ClipVuz4 = 2.0;

    void Select() const;
    void CopyFrom(const CWRoof& source);
    bool ProfileInit(WRoofProfile* profile) const;
    int32_t ProfileAdd(WRoofProfile* profile) const;
    int32_t ProfileAddCrease(int32_t item, WRoofProfile* profile) const;
    bool Clip(int32_t flag) const;
    bool CreateRoofLayer(const CWRoof& base, double distance) const;
    int32_t GetCntProfile() const;
    double GetProfilePitch(int32_t item) const;
    int32_t GetProfileValue(int32_t item) const;
    bool GetProfileAttribDouble(int32_t item, const char* name, double* value) const;
    int32_t GetCntRoofAreas() const;
    int32_t GetRoofAreaType(int32_t area) const;
    int32_t GetRoofAreaCnt3dRungs(int32_t area) const;
    int32_t GetRoofRungCntPoints(int32_t area, int32_t rung) const;
    bool GetRoofRungPoint(int32_t area, int32_t rung, int32_t index, double* p) const;
    int32_t GetRoofAreaGetHoles(int32_t area) const;
    int32_t GetRoofAreaGetHoleItem(int32_t area, int32_t index) const;
    int32_t GetRoofAreaParentProfileItem(int32_t area) const;
    int32_t GetCntRoofAreaEdges(int32_t area) const;
    bool GetRoofEdgeStartPoint(int32_t area, int32_t edge, double* p) const;
    int32_t GetRoofAreaEdgeTyp(int32_t area, int32_t edge) const;
    bool GetRoofAreaEdgeNeighbours(int32_t area, int32_t edge, int32_t* first, int32_t* second) const;
};
