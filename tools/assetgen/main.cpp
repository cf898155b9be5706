/*
 * Runs the generator named by the first argument on a YAML description, after creating the output
 * folder. It exits with 2 on wrong usage and with 1 on an exception, whose text goes to stderr.
 */
#include <cstdio>
#include <map>

#include "assetgen/generators.h"

int main(int argc, char** argv) {
    const std::map<std::string_view, decltype(&assetgen::GenerateModels)> generators{
        {"models", assetgen::GenerateModels},
        {"pictures", assetgen::GeneratePictures},
        {"sounds", assetgen::GenerateSounds},
        {"terrain", assetgen::GenerateTerrain}};
    // The count is tested first, so argv[1] is read only if given.
    if (argc != 4 || !generators.contains(argv[1])) {
        std::fputs("usage: assetgen models|pictures|sounds|terrain DESCRIPTION.yaml FOLDER\n", stderr);
        return 2;
    }
    try {
        std::filesystem::create_directories(argv[3]);
        generators.at(argv[1])(engine::LoadYaml(argv[2]), argv[3]);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
