// MeshTo3mf: a mesh as a 3MF package.
#pragma once

#include "formats/part_info.h"
#include "mesh/mesh.h"

#include <string>

// A 3MF core package, a ZIP holding [Content_Types].xml, _rels/.rels and 3D/3dmodel.model (see
// ThreeMfModelXml), stored uncompressed with fixed timestamps (see ZipPackage), so the same
// mesh and part give the same bytes.
std::string MeshTo3mf(const TMesh& mesh, const TPartInfo& part);
