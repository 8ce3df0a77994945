// The outside roof library's binder and roof wrapper.
#include "WRoof.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace wroof {
using Fn = void (*)();

const char* const kNamen[] = {
    "WApi_RoofCreate", "WApi_SetOpposideProfileItem", "WApi_GetPolyIntersection", "WApi_DeletePoly",
    "WApi_RoofClose", "WApi_RoofSelect", "WApi_RoofCopyHandle", "WApi_RoofAddRoof", "WApi_CreateRoofLayer",
    "WApi_ProfileInit", "WApi_ProfileAdd", "WApi_ProfileAddCrease", "WApi_ProfileAddDormer",
    "WApi_RoofClippAutomaticInteractiv", "WApi_SetProfileDirectionsInTolerance", "WApi_GetRoofError",
    "WApi_SetProfileAttribDouble", "WApi_GetProfileAttribDouble", "WApi_GetCntProfile", "WApi_GetHeightAboutPoint",
    "WApi_GetSectionPieringPoint", "WApi_GetCntRoofAreas", "WApi_GetRoofAreaCnt3dRungs", "WApi_GetRoofRungCntPoints",
    "WApi_GetRoofRungPitch", "WApi_GetRoofRungPoint", "WApi_GetRoofAreaGetHoles", "WApi_GetRoofAreaGetHoleItem",
    "WApi_GetRoofAreaType", "WApi_GetRoofAreaGetParentItem", "WApi_SaveTheRoofExt", "WApi_GetCntRoofAreaEdges",
    "WApi_GetRoofAreaEdgeTyp", "WApi_IsRoofAreaEdgeActiv", "WApi_GetRoofAreaEdgeNeighbours",
    "WApi_GetRoofEdgeStartPoint", "WApi_ProfileSetManuel", "WApi_ProfileGetManuel",
    "WApi_GetRoofAreaParentProfileItem", "WApi_ProfileSetData", "WApi_ProfileGetData", "WApi_GetCntProfilAreas",
    "WApi_ProfileAreasDelete", "WApi_ProfileAddArea", "WApi_ConturCreate", "WApi_ConturClose", "WApi_ConturAddLine",
    "WApi_ConturFindClosedConturs", "WApi_ConturGetPoints", "WApi_ConturGetLine", "WApi_RafterInitPartition",
    "WApi_RafterAddPartition", "WApi_RafterGetPartitions", "WApi_RafterGetCnt", "WApi_RafterCreateComponent",
    "WApi_RafterCloseComponent", "WApi_MoveTheRoof", "WApi_ComponentGetEndPoints", "WApi_ReadTheRoofEx",
    "WApi_AddEavesPoint", "WApi_RoofGetWallSidePolys", "WApi_GetWallPoint", "WApi_SetActiveWallPoly"};
constexpr size_t kAnzahl = sizeof kNamen / sizeof kNamen[0];
static_assert(kAnzahl == 63);

struct Bindung {
    HMODULE geo = nullptr, dach = nullptr;
    bool versucht = false;
    Fn f[kAnzahl] = {};
};
Bindung& B() {
    static Bindung b;
    return b;
}

// The bound function of that name (null when unbound), typed as the caller uses it.
template <class T>
T Funktion(const char* name) {
    for (size_t i = 0; i < kAnzahl; ++i)
        if (std::strcmp(kNamen[i], name) == 0) return reinterpret_cast<T>(B().f[i]);
    return nullptr;
}

using PRoofSelect = void (*)(int32_t);
using PRoofCreate = int32_t (*)(int32_t*, void*);
using PRoofClose = void (*)(int32_t*);
using PRoofCopyHandle = void (*)(int32_t*, int32_t*);
using PCreateRoofLayer = int32_t (*)(double, int32_t, int32_t);
using PProfile = int32_t (*)(WRoofProfile*);
using PProfileAddCrease = int32_t (*)(int32_t, WRoofProfile*);
using PClip = int32_t (*)(double, int32_t, double, double);
using PTolerance = void (*)(double, double);
using PNone = int32_t (*)();
using PItem = int32_t (*)(int32_t);
using PItem2 = int32_t (*)(int32_t, int32_t);
using PAttrib = int32_t (*)(int32_t, const char*, double*);
using PGetData = int32_t (*)(int32_t, WRoofProfile*);
using PRungPoint = int32_t (*)(int32_t, int32_t, int32_t, double*, double*, double*);
using PEdgePoint = int32_t (*)(int32_t, int32_t, double*, double*, double*);
using PNeighbours = int32_t (*)(int32_t, int32_t, int32_t*, int32_t*);
}  // namespace wroof

bool GetProgramFolder(char* buffer, size_t size) {
    if (!buffer || size == 0) return false;
    char pfad[MAX_PATH] = {};
    const DWORD n = ::GetModuleFileNameA(nullptr, pfad, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) return false;
    char* strich = std::strrchr(pfad, '\\');
    if (!strich) return false;
    strich[1] = '\0';
    if (std::strlen(pfad) + 1 > size) return false;
    std::strcpy(buffer, pfad);
    return true;
}

int32_t ModulVerzeichnis(char* buffer) {
    if (!buffer) return 0;
    buffer[0] = '\0';
    HMODULE modul = nullptr;
    if (!::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                              reinterpret_cast<LPCSTR>(&ModulVerzeichnis), &modul))
        return 0;
    char pfad[MAX_PATH] = {};
    const DWORD n = ::GetModuleFileNameA(modul, pfad, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) return 0;
    char* strich = std::strrchr(pfad, '\\');
    if (!strich) return 0;
    *strich = '\0';
    std::strcpy(buffer, pfad);
    return 1;
}

bool RoofLibrariesBound() { return wroof::B().geo && wroof::B().dach; }

bool LoadRoofLibraries(const char* folder, char* message) {
    wroof::Bindung& b = wroof::B();
    if (message) message[0] = '\0';
    if (b.versucht) return RoofLibrariesBound();
    b.versucht = true;
    const std::string ordner = folder ? folder : "";
    const std::string geo = ordner + "GeoTool4.dll", dach = ordner + "WRoofDll4.dll";
    b.geo = ::LoadLibraryA(geo.c_str());
    if (!b.geo) {
        if (message) std::snprintf(message, 1024, "Die GeoTool.dll: %s kann nicht geladen werden", geo.c_str());
        return false;
    }
    b.dach = ::LoadLibraryA(dach.c_str());
    if (!b.dach) {
        if (message) std::snprintf(message, 1024, "Die WRoofDll.dll: %s kann nicht geladen werden", dach.c_str());
        return false;
    }
    for (size_t i = 0; i < wroof::kAnzahl; ++i) {
        b.f[i] = reinterpret_cast<wroof::Fn>(reinterpret_cast<void*>(::GetProcAddress(b.dach, wroof::kNamen[i])));
        if (!b.f[i]) {
            if (message) std::snprintf(message, 1024, "%s", "wrong version of WRoofDll.Dll");
            return false;
        }
    }
    return true;
}

using namespace wroof;

CWRoof::CWRoof() {
    Create();
}

CWRoof::~CWRoof() { Close(); }

void CWRoof::Select() const {
    if (auto f = Funktion<PRoofSelect>("WApi_RoofSelect")) f(Handle);
}

bool CWRoof::Create() {
    auto create = Funktion<PRoofCreate>("WApi_RoofCreate");
    auto close = Funktion<PRoofClose>("WApi_RoofClose");
    if (!create || !Funktion<PRoofSelect>("WApi_RoofSelect")) return false;
    if (Handle && close) close(&Handle);
    create(&Handle, CreateData);
    Select();
    return Handle != 0;
}

void CWRoof::Close() {
    auto close = Funktion<PRoofClose>("WApi_RoofClose");
    if (Handle && close) close(&Handle);
    Handle = 0;
    Select();
}

void CWRoof::CopyFrom(const CWRoof& q) {
    std::memcpy(CreateData, q.CreateData, sizeof CreateData);
    ClipVuz1 = q.ClipVuz1, ClipVuz2 = q.ClipVuz2, ClipVuz3 = q.ClipVuz3, ClipVuz4 = q.ClipVuz4;
    auto kopie = Funktion<PRoofCopyHandle>("WApi_RoofCopyHandle");
    if (!kopie) return;
    if (!Handle) Create();
    if (!Handle) return;
    int32_t quelle = q.Handle;
    kopie(&quelle, &Handle);
}

bool CWRoof::ProfileInit(WRoofProfile* p) const {
    auto f = Funktion<PProfile>("WApi_ProfileInit");
    return f && f(p) != 0;
}

int32_t CWRoof::ProfileAdd(WRoofProfile* p) const {
    Select();
    auto f = Funktion<PProfile>("WApi_ProfileAdd");
    return f ? f(p) : -1;
}

int32_t CWRoof::ProfileAddCrease(int32_t item, WRoofProfile* p) const {
    Select();
    auto f = Funktion<PProfileAddCrease>("WApi_ProfileAddCrease");
    return f ? f(item, p) : -1;
}

bool CWRoof::Clip(int32_t flag) const {
    auto clip = Funktion<PClip>("WApi_RoofClippAutomaticInteractiv");
    if (!clip) return false;
    Select();
    if (auto t = Funktion<PTolerance>("WApi_SetProfileDirectionsInTolerance")) t(0.02, 0.002);
    clip(ClipVuz1, flag ? ClipVuz2 : 0, ClipVuz3, ClipVuz4);
    auto fehler = Funktion<PNone>("WApi_GetRoofError");
    return !(fehler && fehler() != 0);
}

bool CWRoof::CreateRoofLayer(const CWRoof& base, double distance) const {
    Select();
    auto f = Funktion<PCreateRoofLayer>("WApi_CreateRoofLayer");
    return f && f(distance, base.Handle, Handle) == 1;
}

int32_t CWRoof::GetCntProfile() const {
    Select();
    auto f = Funktion<PNone>("WApi_GetCntProfile");
    return f ? f() : 0;
}

double CWRoof::GetProfilePitch(int32_t item) const {
    Select();
    WRoofProfile p;
    auto f = Funktion<PGetData>("WApi_ProfileGetData");
    if (!f || f(item, &p) != 1) return -500.0;
    return p.neigung;
}

int32_t CWRoof::GetProfileValue(int32_t item) const {
    Select();
    WRoofProfile p;
    auto f = Funktion<PGetData>("WApi_ProfileGetData");
    if (!f || f(item, &p) != 1) return -1;
    return static_cast<int32_t>(p.wert80);
}

bool CWRoof::GetProfileAttribDouble(int32_t item, const char* name, double* value) const {
    Select();
    auto f = Funktion<PAttrib>("WApi_GetProfileAttribDouble");
    return f && f(item, name, value) == 1;
}

int32_t CWRoof::GetCntRoofAreas() const {
    Select();
    auto f = Funktion<PNone>("WApi_GetCntRoofAreas");
    return f ? f() : 0;
}

namespace wroof {
int32_t Einzeln(const CWRoof& r, const char* name, int32_t a, int32_t fehlt) {
    r.Select();
    auto f = Funktion<PItem>(name);
    return f ? f(a) : fehlt;
}
int32_t Paar(const CWRoof& r, const char* name, int32_t a, int32_t b, int32_t fehlt) {
    r.Select();
    auto f = Funktion<PItem2>(name);
    return f ? f(a, b) : fehlt;
}
}  // namespace wroof

int32_t CWRoof::GetRoofAreaType(int32_t a) const { return Einzeln(*this, "WApi_GetRoofAreaType", a, -1); }
int32_t CWRoof::GetRoofAreaCnt3dRungs(int32_t a) const { return Einzeln(*this, "WApi_GetRoofAreaCnt3dRungs", a, -1); }
int32_t CWRoof::GetRoofAreaGetHoles(int32_t a) const { return Einzeln(*this, "WApi_GetRoofAreaGetHoles", a, 0); }
int32_t CWRoof::GetRoofAreaParentProfileItem(int32_t a) const {
    return Einzeln(*this, "WApi_GetRoofAreaParentProfileItem", a, -1);
}
int32_t CWRoof::GetCntRoofAreaEdges(int32_t a) const { return Einzeln(*this, "WApi_GetCntRoofAreaEdges", a, 0); }
int32_t CWRoof::GetRoofRungCntPoints(int32_t a, int32_t r) const {
    return Paar(*this, "WApi_GetRoofRungCntPoints", a, r, -1);
}
int32_t CWRoof::GetRoofAreaGetHoleItem(int32_t a, int32_t i) const {
    return Paar(*this, "WApi_GetRoofAreaGetHoleItem", a, i, -1);
}
int32_t CWRoof::GetRoofAreaEdgeTyp(int32_t a, int32_t e) const { return Paar(*this, "WApi_GetRoofAreaEdgeTyp", a, e, -1); }

bool CWRoof::GetRoofRungPoint(int32_t a, int32_t r, int32_t i, double* p) const {
    Select();
    auto f = Funktion<PRungPoint>("WApi_GetRoofRungPoint");
    return f && f(a, r, i, &p[0], &p[1], &p[2]) == 1;
}

bool CWRoof::GetRoofEdgeStartPoint(int32_t a, int32_t e, double* p) const {
    Select();
    auto f = Funktion<PEdgePoint>("WApi_GetRoofEdgeStartPoint");
    return f && f(a, e, &p[0], &p[1], &p[2]) == 1;
}

bool CWRoof::GetRoofAreaEdgeNeighbours(int32_t a, int32_t e, int32_t* first, int32_t* second) const {
    Select();
    auto f = Funktion<PNeighbours>("WApi_GetRoofAreaEdgeNeighbours");
    return f && f(a, e, first, second) == 1;
}
