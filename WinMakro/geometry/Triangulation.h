// Constrained triangulation of polygon sets, as the polygon union uses it: all corners in one
// vertex set (points within 0.001 merged), vertices added where edges of different polygons
// cross, an advancing-front Delaunay triangulation that refuses triangles whose new edges cross a
// polygon edge, and the triangles kept that lie inside the first polygon (the frame) and outside
// every later one, with the edges on the boundary of that region flagged.
//
// One working state for the process: one triangulation at a time, from the call that begins it
// until its results are fetched. Coordinates must lie within plus or minus 100000.
#pragma once

// One input point: single-precision coordinates and the caller's reference, handed back.
struct TRI_PUNKT {
    float x;
    float y;
    float z;
    const void* ref;
};

// One result vertex: a caller's point, or a crossing at a + t (b - a) on an earlier polygon's edge.
struct TRI_ERGEBNIS_PUNKT {
    const void* punkt;
    const void* kanteAnfang;
    const void* kanteEnde;
    float t;
};

// One kept triangle: three vertex indices, and per edge (0-1, 1-2, 2-0) 1 when no other kept
// triangle uses it.
struct TRI_DREIECK {
    long ecke[3];
    long rand[3];
};

bool bTriangulationPunkteAnlegen(long n, TRI_PUNKT*& points);
bool bTriangulationPunkteFreigeben(TRI_PUNKT*& points);
bool bTriangulationBeginnen(long n, const TRI_PUNKT* frame);
bool bTriangulationKonturHinzufuegen(long n, const TRI_PUNKT* points);
bool bTriangulationErgebnis(long& vertexCount, TRI_ERGEBNIS_PUNKT*& vertices, long& triangleCount,
                            TRI_DREIECK*& triangles);
bool bTriangulationErgebnisFreigeben(TRI_ERGEBNIS_PUNKT*& vertices, TRI_DREIECK*& triangles);
