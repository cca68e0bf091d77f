// ReadWithAssimp: every mesh of the scene assimp makes of a file, joined.
#include "assimp_reader.h"

#include <assimp/Importer.hpp>
#include <assimp/scene.h>

TReadMesh ReadWithAssimp(const std::string& path)
{
    TReadMesh read;
    Assimp::Importer importer;
    const aiScene* scene = importer.ReadFile(path, 0);
    if (scene == nullptr) {
        read.Error = importer.GetErrorString();
        return read;
    }
    read.MeshCount = scene->mNumMeshes;
    for (unsigned m = 0; m < scene->mNumMeshes; ++m) {
        const aiMesh* mesh = scene->mMeshes[m];
        const auto first = static_cast<std::uint32_t>(read.Mesh.Points.size());
        for (unsigned v = 0; v < mesh->mNumVertices; ++v) {
            const aiVector3D& p = mesh->mVertices[v];
            read.Mesh.Points.push_back({p.x, p.y, p.z});
        }
        for (unsigned f = 0; f < mesh->mNumFaces; ++f) {
            const aiFace& face = mesh->mFaces[f];
            if (face.mNumIndices != 3) {
                read.Error = "a face with " + std::to_string(face.mNumIndices) + " corners";
                return read;
            }
            read.Mesh.Triangles.push_back(
                {first + face.mIndices[0], first + face.mIndices[1], first + face.mIndices[2]});
        }
    }
    return read;
}
