// Virtual files over disk files and memory blocks, and the plain file helpers under them.
#include "VirtuelleDatei.h"

#include <windows.h>

#include <algorithm>
#include <cstring>

#include "Texte.h"

namespace {
HANDLE H(intptr_t h) { return reinterpret_cast<HANDLE>(h); }
}  // namespace

// ---- file helpers ----

bool DateiOeffnenMitModus(intptr_t& handle, const char* dateiname, int32_t modus) {
    handle = -1;
    if (StrIstLeer(dateiname)) return false;
    DWORD zugriff = GENERIC_READ, anlegen = OPEN_EXISTING;
    if ((modus & 0x0F) == 1) zugriff = GENERIC_WRITE;
    if ((modus & 0x0F) == 2) zugriff = GENERIC_READ | GENERIC_WRITE;
    if (modus & 0x1000) anlegen = CREATE_ALWAYS;
    HANDLE h = ::CreateFileA(dateiname, zugriff, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, anlegen,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
    handle = h == INVALID_HANDLE_VALUE ? -1 : reinterpret_cast<intptr_t>(h);
    return handle != -1;
}

bool DateiOeffnenZumLesen(intptr_t& handle, const char* dateiname) {
    return DateiOeffnenMitModus(handle, dateiname, 0);
}

// CreateFileA takes long names too, so the retry for names of 523 characters and more that the
// classic open needed is not required.
bool DateiOeffnenSchreiben(intptr_t& handle, const char* dateiname) {
    return DateiOeffnenMitModus(handle, dateiname, 0x1001);
}

bool DateiOeffnenLesen(intptr_t& handle, const char* dateiname) { return DateiOeffnenZumLesen(handle, dateiname); }

bool DateiSchliessen(intptr_t& handle) {
    const bool ok = handle != 0 && handle != -1 && ::CloseHandle(H(handle));
    handle = 0;
    return ok;
}

bool DateiLesbar(const char* dateiname) {
    intptr_t h = 0;
    if (!DateiOeffnenZumLesen(h, dateiname)) return false;
    DateiSchliessen(h);
    return true;
}

int32_t DateiLaenge(intptr_t handle) {
    const DWORD hier = ::SetFilePointer(H(handle), 0, nullptr, FILE_CURRENT);
    const DWORD ende = ::SetFilePointer(H(handle), 0, nullptr, FILE_END);
    ::SetFilePointer(H(handle), static_cast<LONG>(hier), nullptr, FILE_BEGIN);
    return ende == INVALID_SET_FILE_POINTER ? 0 : static_cast<int32_t>(ende);
}

// ---- the abstract file ----

tVirtuelleDatei* tVirtuelleDatei::Datei(const char* dateiname, const char* name) {
    return new tVirtuelleDateiDatei(dateiname, name);
}

tVirtuelleDatei* tVirtuelleDatei::Speicher(tPuffer& puffer, const char* name) {
    return new tVirtuelleDateiSpeicher(puffer, name);
}

tVirtuelleDateiImpl::tVirtuelleDateiImpl(const char* name) {
    if (StrIstLeer(name)) throw tStillerAbbruch{};
    Name = StrKopieOderNil(name);
}

tVirtuelleDateiImpl::~tVirtuelleDateiImpl() { StrFreigeben(Name); }

// ---- disk file ----

tVirtuelleDateiDatei::tVirtuelleDateiDatei(const char* dateiname, const char* name) : tVirtuelleDateiImpl(name) {
    if (StrIstLeer(dateiname)) {
        StrFreigeben(Name);
        throw tStillerAbbruch{};
    }
    Dateiname = StrKopieOderNil(dateiname);
}

tVirtuelleDateiDatei::~tVirtuelleDateiDatei() { StrFreigeben(Dateiname); }

bool tVirtuelleDateiDatei::Reset() { return !Offen() && DateiOeffnenZumLesen(Handle, Dateiname); }
bool tVirtuelleDateiDatei::OpenExisting() { return !Offen() && DateiOeffnenMitModus(Handle, Dateiname, 1); }
bool tVirtuelleDateiDatei::Rewrite() { return !Offen() && DateiOeffnenSchreiben(Handle, Dateiname); }

bool tVirtuelleDateiDatei::Read(void* puffer, int32_t n) {
    if (!Offen() || !puffer || n < 0) return false;
    DWORD gelesen = 0;
    return ::ReadFile(H(Handle), puffer, static_cast<DWORD>(n), &gelesen, nullptr) && gelesen == static_cast<DWORD>(n);
}

bool tVirtuelleDateiDatei::Write(const void* puffer, int32_t n) {
    if (!Offen() || !puffer || n < 0) return false;
    DWORD geschrieben = 0;
    return ::WriteFile(H(Handle), puffer, static_cast<DWORD>(n), &geschrieben, nullptr) &&
           geschrieben == static_cast<DWORD>(n);
}

int32_t tVirtuelleDateiDatei::Laenge() { return Offen() ? DateiLaenge(Handle) : 0; }

int32_t tVirtuelleDateiDatei::Pos() {
    if (!Offen()) return 0;
    return static_cast<int32_t>(::SetFilePointer(H(Handle), 0, nullptr, FILE_CURRENT));
}

bool tVirtuelleDateiDatei::Close() {
    if (!Offen()) return true;
    return DateiSchliessen(Handle);
}

int32_t tVirtuelleDateiDatei::Seek(int32_t offset, int32_t ursprung) {
    if (!Offen()) return 0;
    const DWORD art = ursprung == 1 ? FILE_CURRENT : ursprung == 2 ? FILE_END : FILE_BEGIN;
    return static_cast<int32_t>(::SetFilePointer(H(Handle), offset, nullptr, art));
}

int32_t tVirtuelleDateiDatei::GetDate() {
    if (!Offen()) return 0;
    FILETIME geschrieben, lokal;
    WORD datum = 0, zeit = 0;
    if (!::GetFileTime(H(Handle), nullptr, nullptr, &geschrieben) || !::FileTimeToLocalFileTime(&geschrieben, &lokal) ||
        !::FileTimeToDosDateTime(&lokal, &datum, &zeit))
        return -1;
    return static_cast<int32_t>((static_cast<uint32_t>(datum) << 16) | zeit);
}

// ---- memory block ----

tVirtuelleDateiSpeicher::tVirtuelleDateiSpeicher(tPuffer& puffer, const char* name)
    : tVirtuelleDateiImpl(name), puffer_(puffer) {
    if (!puffer_.Zeiger) puffer_.Groesse = 0;
    kapazitaet_ = puffer_.Groesse;
}

bool tVirtuelleDateiSpeicher::Reset() {
    position_ = 0;
    return true;
}

bool tVirtuelleDateiSpeicher::OpenExisting() { return true; }

bool tVirtuelleDateiSpeicher::Rewrite() {
    PufferFreigeben(puffer_);
    position_ = 0;
    kapazitaet_ = 0;
    return true;
}

bool tVirtuelleDateiSpeicher::Read(void* puffer, int32_t n) {
    if (!puffer || n < 1 || position_ < 0 || static_cast<int64_t>(position_) + n > puffer_.Groesse) return false;
    std::memcpy(puffer, static_cast<uint8_t*>(puffer_.Zeiger) + position_, n);
    position_ += n;
    return true;
}

bool tVirtuelleDateiSpeicher::Write(const void* puffer, int32_t n) {
    if (!puffer || n < 1 || position_ < 0) return false;
    if (static_cast<int64_t>(position_) + n > 0x7FFFFFFF) return false;
    if (!SpeicherBesorgen(position_ + n)) return false;
    std::memcpy(static_cast<uint8_t*>(puffer_.Zeiger) + position_, puffer, n);
    position_ += n;
    return true;
}

int32_t tVirtuelleDateiSpeicher::Laenge() { return puffer_.Groesse; }
int32_t tVirtuelleDateiSpeicher::Pos() { return position_; }
bool tVirtuelleDateiSpeicher::Close() { return true; }

int32_t tVirtuelleDateiSpeicher::Seek(int32_t offset, int32_t ursprung) {
    int64_t ziel = offset;
    if (ursprung == 1) ziel += position_;
    else if (ursprung == 2) ziel += puffer_.Groesse;
    if (ziel < 0 || ziel > 0x7FFFFFFF) return -1;
    if (!SpeicherBesorgen(static_cast<int32_t>(ziel))) return -1;
    position_ = static_cast<int32_t>(ziel);
    return position_;
}

int32_t tVirtuelleDateiSpeicher::GetDate() { return -1; }

bool tVirtuelleDateiSpeicher::SpeicherBesorgen(int32_t n) {
    if (kapazitaet_ < n) {
        const int64_t extra = std::max<int64_t>((static_cast<int64_t>(n) - kapazitaet_) * 3 / 2,
                                                kapazitaet_ / 2 + 1000);
        const int64_t neu = std::min<int64_t>(kapazitaet_ + extra, 0x7FFFFFFF);
        if (void* block = ReAllocGlobal(puffer_.Zeiger, 1, static_cast<int32_t>(neu))) {
            puffer_.Zeiger = block;
            kapazitaet_ = static_cast<int32_t>(neu);
        }
    }
    if (kapazitaet_ < n) return false;
    puffer_.Groesse = std::max(n, puffer_.Groesse);
    return true;
}
