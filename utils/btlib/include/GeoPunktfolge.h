// The point sequence that plan and 3D contours share: one contiguous array of points and the
// closed flag, with index-checked access. A bad index throws the plain string
// "Index out of Range!" (a const char*).
#pragma once

#include <vector>

template <class P>
class CGeoPunktfolge {
public:
    bool closed = false;
    std::vector<P> points;

    CGeoPunktfolge() = default;
    explicit CGeoPunktfolge(bool geschlossen) : closed(geschlossen) {}

    int Anzahl() const { return static_cast<int>(points.size()); }
    const P& Punkt(int i) const { return points[Geprueft(i)]; }
    P& Punkt(int i) { return points[Geprueft(i)]; }
    int PunktAnhaengen(const P& p) {
        points.push_back(p);
        return Anzahl();
    }
    int PunktEinfuegen(int i, const P& p) {
        points.insert(points.begin() + Geprueft(i), p);
        return Anzahl();
    }
    void Leeren() { points.clear(); }
    // A closed sequence has as many edges as points, an open one one fewer.
    int AnzahlKanten() const {
        const int n = Anzahl();
        if (n == 0) return 0;
        return closed ? n : n - 1;
    }
    // The length of all edges; a closed sequence counts its edge back to the first point.
    double Laenge() const {
        const int n = Anzahl();
        if (n < 2) return 0;
        double l = 0;
        for (int i = 0; i + 1 < n; ++i) l += points[i].Abstand(points[i + 1]);
        if (closed) l += points[n - 1].Abstand(points[0]);
        return l;
    }

protected:
    // Any edge number, also negative or past the end, taken round the sequence (n > 0).
    int KantenIndex(int i) const {
        const int n = Anzahl();
        i %= n;
        return i < 0 ? i + n : i;
    }

private:
    int Geprueft(int i) const {
        if (i < 0 || i >= Anzahl()) throw "Index out of Range!";
        return i;
    }
};
