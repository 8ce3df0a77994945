// Notifications of the main program turned into events of the macros' root objects, and the
// change-notification table of single model elements with its subscriptions.
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "MakroHost.h"
#include "MakroTabelle.h"
#include "Orvan.h"

namespace {

struct AenderungsAbo {
    int32_t abonnent = -1;   // connection index, or -1 for the element's own wrapper
    int32_t maske = 0;
};

struct AenderungsEintrag {
    int32_t handle = 0;      // 0: free
    int32_t maske = 0;       // OR of the subscriptions; in a free entry the next free index
    std::vector<AenderungsAbo> abos;
};

std::vector<AenderungsEintrag> gAenderungen;
int32_t gErsterFreier = -1;
bool gAenderungenFreigegeben = false;

struct EinKlick {
    int32_t verbindung = -1;
    int32_t anfrageId = 0;
    bool offen = false;
} gEinKlick;

int32_t gPlanMassstab = 0;   // the plan scale the construction objects draw with

// Runs fn for every open connection in index order; a macro may disconnect meanwhile, so the
// table's length is read anew after each one.
template <class Fn> void FuerJedeVerbindung(Fn fn) {
    for (int32_t i = 0; i < MacroTabellenLaenge(); ++i) {
        if (!MacroIsConnected(i)) continue;
        COrvan* wurzel = MacroConnectionAt(i);
        wurzel->AddRef();
        try {
            fn(wurzel);
        } catch (...) {
        }
        wurzel->Release();
    }
}

void AnAlleFeuern(DISPID ereignis, void (*fuellen)(EreignisArgumente&, const int32_t*), const int32_t* werte) {
    FuerJedeVerbindung([&](COrvan* wurzel) {
        EreignisArgumente args;
        if (fuellen) fuellen(args, werte);
        wurzel->Feuern(ereignis, args);
    });
}

void AnAlleFeuern(DISPID ereignis) { AnAlleFeuern(ereignis, nullptr, nullptr); }

void PlanMassstabUebernehmen(const void* einstellungen) {
    if (!einstellungen) return;
    kvConProjektMassstab m;
    std::memcpy(&m, einstellungen, sizeof m);
    switch (m.art) {
    case 0: gPlanMassstab = 20; break;
    case 1: gPlanMassstab = 50; break;
    case 2: gPlanMassstab = 100; break;
    case 3: gPlanMassstab = m.eigener; break;
    default: gPlanMassstab = 0; break;
    }
}

void EintragFreigeben(int32_t index) {
    AenderungsEintrag& e = gAenderungen[static_cast<size_t>(index)];
    e.abos.clear();
    e.abos.shrink_to_fit();
    e.handle = 0;
    e.maske = gErsterFreier;
    gErsterFreier = index;
}

int32_t EintragNehmen(int32_t handle) {
    int32_t index;
    if (gErsterFreier >= 0) {
        index = gErsterFreier;
        gErsterFreier = gAenderungen[static_cast<size_t>(index)].maske;
    } else {
        if (gAenderungen.capacity() == 0) gAenderungen.reserve(20);
        gAenderungen.emplace_back();
        index = static_cast<int32_t>(gAenderungen.size()) - 1;
    }
    AenderungsEintrag& e = gAenderungen[static_cast<size_t>(index)];
    e = AenderungsEintrag{};
    e.handle = handle;
    e.abos.reserve(20);
    return index;
}

void ElementBeobachtet(int32_t handle, bool beobachtet) {
    if (auto setzen = HostSlot<kvConSlots::PFN_ElementSet>(kvConIdCallbacks, kvConSlots::ElementSetWatched))
        setzen(handle, beobachtet ? 1 : 0);
}

int32_t Elementart(int32_t handle) {
    auto art = HostSlot<kvConSlots::PFN_ElementGet>(kvConIdCallbacks, kvConSlots::ElementGetType);
    return art ? art(handle) : 0;
}

IOrvanObject* Intern(COrvanObject* w) {
    IOrvanObject* o = nullptr;
    w->QueryInterface(IID_IOrvanObject, reinterpret_cast<void**>(&o));
    return o;
}

// Serves the subscriptions of one element's entry (steps 4 to 7 of a handle change).
void AbosBedienen(COrvanObject* wrapper, int32_t bits) {
    IOrvanObject* intern = Intern(wrapper);
    int32_t index = -1;
    intern->GetNotifyIndex(&index);
    if (index < 0 || index >= static_cast<int32_t>(gAenderungen.size()) ||
        !(gAenderungen[static_cast<size_t>(index)].maske & bits)) {
        intern->Release();
        return;
    }
    int32_t fallenlassen = 0;
    bool eigenesZerstoert = false;
    // Copy: an event handler may subscribe or unsubscribe while the walk runs.
    const std::vector<AenderungsAbo> abos = gAenderungen[static_cast<size_t>(index)].abos;
    for (const AenderungsAbo& abo : abos) {
        int32_t g = abo.maske & bits;
        if (!g) continue;
        if (abo.abonnent == -1) {
            if (g & OV_CHANGE_Destroyed) {
                eigenesZerstoert = true;
                g &= ~OV_CHANGE_Destroyed;
            }
            if (g) {
                int32_t d = 0;
                intern->ChangeHandler(g, &d);
                fallenlassen |= d;
            }
        } else if (MacroIsConnected(abo.abonnent)) {
            EreignisArgumente args;
            args.Dispatch(wrapper->Dispatch()).I4(g);
            MacroConnectionAt(abo.abonnent)->Feuern(EV_ChangeNotify, args);
        }
    }
    if (eigenesZerstoert) {
        int32_t d = 0;
        intern->ChangeHandler(OV_CHANGE_Destroyed, &d);
        fallenlassen |= d;
    }
    if (fallenlassen && index < static_cast<int32_t>(gAenderungen.size()) &&
        gAenderungen[static_cast<size_t>(index)].handle != 0)
        EintragFreigeben(index);
    intern->Release();
}

}  // namespace

// ---- the change-notification table ----------------------------------------------------------------

int32_t subscribeChange(int32_t abonnent, int32_t handle, int32_t maske) {
    if (handle == 0 || handle == -1) return -1;
    COrvanObject* wrapper = WrapperDesElements(handle);
    int32_t index = wrapper ? wrapper->Tabellenindex() : -1;
    bool neu = false;
    if (index < 0 || index >= static_cast<int32_t>(gAenderungen.size()) ||
        gAenderungen[static_cast<size_t>(index)].handle != handle) {
        if (maske == 0) return -1;
        index = EintragNehmen(handle);
        neu = true;
        if (wrapper) wrapper->IndexSetzen(index);
    }
    AenderungsEintrag& e = gAenderungen[static_cast<size_t>(index)];
    auto abo = std::find_if(e.abos.begin(), e.abos.end(), [&](const AenderungsAbo& a) { return a.abonnent == abonnent; });
    if (abo == e.abos.end()) {
        if (maske != 0) e.abos.push_back({abonnent, maske});
    } else if (maske == 0) {
        e.abos.erase(abo);
    } else {
        abo->maske = maske;
    }
    e.maske = 0;
    for (const AenderungsAbo& a : e.abos) e.maske |= a.maske;
    if (e.maske != 0) {
        if (neu) ElementBeobachtet(handle, true);
        return index;
    }
    EintragFreigeben(index);
    if (wrapper) wrapper->IndexSetzen(-1);
    ElementBeobachtet(handle, maske != 0);
    return -1;
}

void AenderungsTabelleFreigeben() {
    gAenderungen.clear();
    gAenderungen.shrink_to_fit();
    gErsterFreier = -1;
    gAenderungenFreigegeben = true;
    gEinKlick = EinKlick{};
}

void AenderungsTabelleZuruecksetzen() {
    AenderungsTabelleFreigeben();
    gAenderungenFreigegeben = false;
}

void EinKlickAnfordern(int32_t verbindung, int32_t anfrageId) { gEinKlick = EinKlick{verbindung, anfrageId, true}; }

// ---- notification exports ---------------------------------------------------------------------------

OVCONN_API void kvConNotifyNewProject(const void* projektEinstellungen) {
    try {
        PlanMassstabUebernehmen(projektEinstellungen);
        AnAlleFeuern(EV_NewCurrentProject);
    } catch (...) {
    }
}

OVCONN_API void kvConNotifyProjectSettingsChanged(const void* projektEinstellungen) {
    try {
        PlanMassstabUebernehmen(projektEinstellungen);
        AnAlleFeuern(EV_ProjectChange);
    } catch (...) {
    }
}

OVCONN_API void kvConNotifyCloseProject() {
    try {
        for (int32_t i = 0; i < MacroTabellenLaenge(); ++i)
            if (MakroEintrag* e = MacroEntry(i)) e->undo2D = 0;
        FuerJedeVerbindung([](COrvan* wurzel) { wurzel->ProjektGeschlossen(); });
        CloseProjectMacros();
    } catch (...) {
    }
}

OVCONN_API void kvConNotifyInputModeChanged(int32_t neuerModus) {
    try {
        AnAlleFeuern(EV_InputModeChanged, [](EreignisArgumente& a, const int32_t* w) { a.I4(w[0]); }, &neuerModus);
    } catch (...) {
    }
}

OVCONN_API void kvConNotifyModeChanged(int32_t hauptModus, int32_t unterModus) {
    try {
        const int32_t werte[2] = {hauptModus, unterModus};
        AnAlleFeuern(EV_GlobalModeChanged, [](EreignisArgumente& a, const int32_t* w) { a.I4(w[0]).I4(w[1]); }, werte);
    } catch (...) {
    }
}

OVCONN_API void kvConNotifySelectionChanged(int32_t selektiert) {
    try {
        // The main program's value goes on unchanged, as a 16-bit integer.
        AnAlleFeuern(EV_SelectionChanged,
                     [](EreignisArgumente& a, const int32_t* w) { a.I2(static_cast<int16_t>(w[0])); }, &selektiert);
    } catch (...) {
    }
}

OVCONN_API void kvConNotifyStoryChanged() {
    try {
        AnAlleFeuern(EV_StoryChanged);
    } catch (...) {
    }
}

OVCONN_API void kvConNotifyUndoRedoDone(int32_t warUndo) {
    try {
        AnAlleFeuern(EV_UndoRedoDon,
                     [](EreignisArgumente& a, const int32_t* w) { a.I2(static_cast<int16_t>(w[0] ? -1 : 0)); }, &warUndo);
    } catch (...) {
    }
}

OVCONN_API void kvConExtViewsVisibilityChanged(int32_t sichtbarkeit) {
    try {
        AnAlleFeuern(EV_ExternalViewsVisibilityChanged, [](EreignisArgumente& a, const int32_t* w) { a.I4(w[0]); },
                     &sichtbarkeit);
    } catch (...) {
    }
}

OVCONN_API void kvConGotOneClick(float x, float y, int32_t gueltig) {
    try {
        if (!gEinKlick.offen) return;
        gEinKlick.offen = false;
        if (!MacroIsConnected(gEinKlick.verbindung)) return;
        EreignisArgumente args;
        args.I2(static_cast<int16_t>(gueltig ? -1 : 0)).R4(x).R4(y).I4(gEinKlick.anfrageId);
        MacroConnectionAt(gEinKlick.verbindung)->Feuern(EV_GotOneClick, args);
    } catch (...) {
    }
}

OVCONN_API int32_t kvConDesignObjNotificationInserted(int32_t objekt, int32_t wandSegment, int32_t fangObjekt,
                                                      float* position) {
    VARIANT_BOOL geaendert = VARIANT_FALSE;
    try {
        FuerJedeVerbindung([&](COrvan* wurzel) {
            if (!(wurzel->TypMaske(25) & OV_CHANGE_Inserted)) return;
            SAFEARRAYBOUND grenzen[2] = {{4, 0}, {4, 0}};
            SAFEARRAY* matrix = ::SafeArrayCreate(VT_R4, 2, grenzen);
            if (!matrix) return;
            float* daten = nullptr;
            if (SUCCEEDED(::SafeArrayAccessData(matrix, reinterpret_cast<void**>(&daten)))) {
                if (position) std::memcpy(daten, position, 16 * sizeof(float));
                ::SafeArrayUnaccessData(matrix);
            }
            VARIANT lage;
            ::VariantInit(&lage);
            lage.vt = VT_ARRAY | VT_R4;
            lage.parray = matrix;
            VARIANT_BOOL diesmal = VARIANT_FALSE;
            EreignisArgumente args;
            args.Dispatch(ElementObjektFuerEreignis(objekt))
                .Dispatch(ElementObjektFuerEreignis(wandSegment))
                .Dispatch(ElementObjektFuerEreignis(fangObjekt));
            args.VariantRef(&lage).BoolRef(&diesmal);
            wurzel->Feuern(EV_Object3DInserted, args);
            if (diesmal && position && (lage.vt & VT_ARRAY) && lage.parray &&
                SUCCEEDED(::SafeArrayAccessData(lage.parray, reinterpret_cast<void**>(&daten)))) {
                std::memcpy(position, daten, 16 * sizeof(float));
                ::SafeArrayUnaccessData(lage.parray);
                geaendert = VARIANT_TRUE;
            }
            ::VariantClear(&lage);
        });
    } catch (...) {
    }
    return geaendert ? 1 : 0;
}

OVCONN_API int32_t kvConNotifyHandleChanged(int32_t handle, int32_t bits) {
    try {
        if (gAenderungenFreigegeben) return 0;
        if (bits & 0xFFFF0000) FuerJedeVerbindung([&](COrvan* wurzel) { wurzel->TypEreignis(handle, bits); });
        const int32_t objektBits = bits & 0xFFFF;
        if (!objektBits || !handle) return 1;
        COrvanObject* wrapper = WrapperDesElements(handle);
        if (!wrapper) wrapper = CreateWrapperForElement(handle);
        if (!wrapper) return 1;
        wrapper->AddRef();
        const int32_t art = Elementart(handle);
        FuerJedeVerbindung([&](COrvan* wurzel) { wurzel->ObjektEreignis(wrapper->Dispatch(), handle, art, objektBits); });
        AbosBedienen(wrapper, objektBits);
        wrapper->Release();
        return 1;
    } catch (...) {
        return 0;
    }
}

OVCONN_API void kvConBMHandleWillBeDestoyed(int32_t handle, int32_t wert) {
    try {
        if (handle == 0 || handle == -1) return;
        if (COrvanObject* w = WrapperDesElements(handle)) w->HandleWillBeDestroyed(wert);
    } catch (...) {
    }
}

void AnAlleMakrosFeuern(DISPID ereignis, const std::function<void(EreignisArgumente&)>& fuellen,
                        const std::function<void()>& danach) {
    FuerJedeVerbindung([&](COrvan* wurzel) {
        EreignisArgumente args;
        if (fuellen) fuellen(args);
        wurzel->Feuern(ereignis, args);
        if (danach) danach();
    });
}
