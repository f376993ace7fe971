// The world's blocks: cubes dressed from a TileAtlas. With GLINT, a gleam runs over them. TerrainRenderer gives each:
//   iData0  its top, side and bottom tiles; 16 times a seed plus its depth under the top layer
//   iData1  its flash; its cracks
//   iData2  the filled cells of the layer below, its own and the one above; a bit for each outline, and the shimmer
#include "Mesh.inc"
#include "Lighting.inc"

flat VARYING vec4 vTiles;  // the corners of the face's tile and of the cracks, in pixels of the texture
flat VARYING vec4 vFlashAndCracks;
flat VARYING vec3 vStyle;  // a tile's size in pixels, the outline's strength, the shimmer
VARYING vec3 vTint;
VARYING vec3 vUvAndSweep;

#ifdef VERTEX
uniform vec4 uSpriteRect;
uniform highp sampler2D uAtlas;

const int kSoilRow = 1;

float Filled(vec3 offset) {
    ivec3 cell = ivec3(round(offset)) + 1;
    return float((int(iData2[cell.y]) >> (cell.x + 3 * cell.z)) & 1);
}

// In the order of TerrainVoxel::Face.
int Face() {
    ivec3 along = ivec3(abs(aNormal));
    return 2 * along.x + 4 * along.z + (aNormal.x + aNormal.y + aNormal.z < 0.0 ? 1 : 0);
}

// How much light the blocks that stand around this corner of the face leave it.
float Openness() {
    vec3 corner = aPosition * 2.0 - aNormal;
    vec3 first = corner * abs(aNormal.yzx);
    float around = Filled(aNormal + first) + Filled(aNormal + corner - first) + Filled(aNormal + corner);
    return 1.0 - 0.13 * around;
}

// Some blocks take the variant to the right of their tile, and deep ones the rock under the soil.
vec2 Tile(int face, vec2 seed) {
    int index = int(face == 0 ? iData0.x : face == 1 ? iData0.z : iData0.y);
    ivec2 tile = ivec2(index % 4, index / 4);
    if (Hash(seed) < 0.22)
        tile.x |= 1;
    if (tile.y == kSoilRow && mod(iData0.w, 16.0) + Hash(seed + 5.0) > 2.45)
        tile.y += 1;
    return vec2(tile);
}

void main() {
    if (Filled(aNormal) > 0.0) {
        gl_Position = vec4(2.0, 2.0, 2.0, 1.0);
        return;
    }
    int face = Face();
    int flags = int(iData2.w);
    float block = floor(iData0.w / 16.0);
    vec2 seed = vec2(mod(block, 13.0), floor(block / 13.0));
    vec2 pixels = vec2(textureSize(uAtlas, 0));
    vec2 origin = round(vec2(uSpriteRect.x, uSpriteRect.y + uSpriteRect.w) * pixels);  // its top left
    float tileSize = uSpriteRect.z * pixels.x * 0.25;

    vec4 position = WorldPosition();
    LightVertex(position.xyz, WorldNormal(), 0.0);
    vTiles = vec4(origin + Tile(face, seed) * tileSize, origin + 3.0 * tileSize);
    // A flash takes the light too, or neighbours that flash together would melt into one white patch.
    vFlashAndCracks = vec4(iData1.rgb * vLight * 0.8, iData1.a);
    vStyle = vec3(tileSize, float((flags >> face) & 1), float(flags >> 6));
    vTint = Tint().rgb * Openness() * (1.03 + 0.05 * Hash(seed + 11.0));
    // Mirroring half of the faces hides the repetition.
    float across = Hash(seed + float(face) + 23.0) < 0.5 ? aUv.x : 1.0 - aUv.x;
    vUvAndSweep = vec3(across, 1.0 - aUv.y, dot(position.xyz, vec3(0.07, 0.16, 0.07)) - uTime * 0.45);
    gl_Position = uWorldToClip * position;
}
#else
uniform highp sampler2D uAtlas;

const vec3 kShimmer = vec3(0.86, 0.42, 1.0);

void main() {
    vec2 uv = clamp(vUvAndSweep.xy, 0.001, 0.999);
    vec2 inTile = uv * vStyle.x;
    vec4 texel = texelFetch(uAtlas, ivec2(vTiles.xy + inTile), 0);
    vec3 color = texel.rgb * mix(vec3(1.0), vTint * Light(), texel.a);

    if (texelFetch(uAtlas, ivec2(vTiles.zw + inTile), 0).r < vFlashAndCracks.a)
        color *= vec3(0.5, 0.45, 0.52);

    // About one pixel wide at any distance, and soft-edged.
    vec2 toEdge = (0.5 - abs(uv - 0.5) - 0.006) / (fwidth(uv) + 1e-5);
    float outline = vStyle.y * clamp(1.0 - min(toEdge.x, toEdge.y), 0.0, 1.0);
    color *= 1.0 - outline * vec3(0.27, 0.27, 0.2);

    // A band that travels over the world, broken up by the pixels of the tile.
    float band = max(1.0 - 7.0 * abs(fract(vUvAndSweep.z + 0.1 * Hash(floor(uv * 8.0))) - 0.5), 0.0);
    color = mix(color + kShimmer * vStyle.z * (0.03 + 0.3 * band), kShimmer, vStyle.z * outline * (0.6 + 0.4 * band));
#ifdef GLINT
    color += band * band * color.g * vec3(0.3, 0.33, 0.42);
#endif
    fragColor = vec4(color + vFlashAndCracks.rgb, 1.0);
}
#endif
