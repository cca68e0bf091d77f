// WriteTriangle: the one way a triangle reaches the RAW file, as one line of nine numbers.
#include "mesh/raw_number.h"
#include "model/bolt_obj.h"

#include <cassert>

void TBoltObj::WriteTriangle(const TPoint3& p1, const TPoint3& p2, const TPoint3& p3)
{
    assert(RawFile != nullptr && "mesh operations run only inside WriteRawTo");
    const float coordinates[9] = {p1.X, p1.Y, p1.Z, p2.X, p2.Y, p2.Z, p3.X, p3.Y, p3.Z};
    char line[9 * (mesh::kRawNumberMaxLength + 2) + 2];
    char* end = line;
    for (int i = 0; i < 9; ++i) {
        if (i > 0) {
            *end++ = ' ';
            *end++ = ' ';
        }
        end = mesh::PutRawNumber(end, coordinates[i]);
    }
    *end++ = '\r';
    *end++ = '\n';
    RawFile->append(line, end);
}
