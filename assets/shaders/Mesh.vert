// Places and lights a mesh. All lighting is worked out here, per vertex: the models are small on screen,
// and a software driver pays dearly for every instruction per pixel.
// Variants: SKINNED, SHAPES, LIT, SHADOWED, TEXTURED, BLENDED, TWO_SIDED, DEPTH_ONLY.

layout(location = 0) in vec4 positionAndBone;
layout(location = 1) in vec4 normalAndSurface;  // The last is 1 in an odd sub-mesh.
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 vertexColor;

// Per instance, in the order of `MeshInstance`.
layout(location = 4) in vec4 matrixRow0;
layout(location = 5) in vec4 matrixRow1;
layout(location = 6) in vec4 matrixRow2;
layout(location = 7) in vec4 evenColor;
layout(location = 8) in vec4 evenEmissionAndFirstBone;
layout(location = 9) in vec4 evenSurface;  // Glossiness, metallic, share of the vertex colour, kind of blend.
layout(location = 10) in vec4 oddColor;
layout(location = 11) in vec4 oddEmissionAndFirstBone;
layout(location = 12) in vec4 oddSurface;
layout(location = 13) in vec4 mainTiling;
layout(location = 14) in vec4 detailTiling;
layout(location = 15) in vec4 shapeWeights;

uniform highp sampler2D bones;   // Three rows for each bone.
uniform highp sampler2D shapes;  // For each vertex and shape, a position offset and a normal offset.
uniform int shapeCount;

#ifndef DEPTH_ONLY
out vec4 shadeAndAlpha;  // The colour in full shadow.
out vec4 sunAndFog;      // What the sun adds to it.
flat out vec4 fogTint;   // A software driver reads this faster than the uniform that it copies.
#ifdef SHADOWED
out vec3 shadowPoint;
#endif
#ifdef TEXTURED
out vec4 mainAndDetailUv;
#endif
#if defined(TEXTURED) || defined(BLENDED)
out vec4 glowAndBlend;  // Light that the textures do not tint.
#endif
#endif

vec4 Fetch(highp sampler2D table, int index) {
    return texelFetch(table, ivec2(index & (TABLE_WIDTH - 1), index / TABLE_WIDTH), 0);
}

float Saturate(float value) {
    return clamp(value, 0.0, 1.0);
}

void main() {
    vec4 local = vec4(positionAndBone.xyz, 1.0);
    vec3 localNormal = normalAndSurface.xyz;
#ifdef SHAPES
    for (int shape = 0; shape < shapeCount; ++shape) {
        int offsets = (gl_VertexID * shapeCount + shape) * 2;
        local.xyz += Fetch(shapes, offsets).xyz * shapeWeights[shape];
        localNormal += Fetch(shapes, offsets + 1).xyz * shapeWeights[shape];
    }
#endif

#ifdef SKINNED
    int rows = int(evenEmissionAndFirstBone.w + positionAndBone.w) * 3;
    vec4 row0 = Fetch(bones, rows), row1 = Fetch(bones, rows + 1), row2 = Fetch(bones, rows + 2);
#else
    vec4 row0 = matrixRow0, row1 = matrixRow1, row2 = matrixRow2;
#endif
    vec3 world = vec3(dot(row0, local), dot(row1, local), dot(row2, local));

    gl_Position = worldToClip * vec4(world, 1.0);  // For the shadow map, the sun's.
#ifndef DEPTH_ONLY

    bool odd = normalAndSurface.w > 0.5;
    vec4 surface = odd ? oddSurface : evenSurface;
    vec4 albedo = (odd ? oddColor : evenColor) * mix(vec4(1.0), vertexColor, surface.z);
    vec3 shade = albedo.rgb;
    vec3 sun = vec3(0.0);
    vec3 glow = odd ? oddEmissionAndFirstBone.rgb : evenEmissionAndFirstBone.rgb;

#ifdef LIT
    // The cofactors keep normals square to a stretched surface.
    vec3 cofactor0 = cross(row1.xyz, row2.xyz);
    vec3 facing = localNormal * mat3(cofactor0, cross(row2.xyz, row0.xyz), cross(row0.xyz, row1.xyz));
    facing *= sign(dot(cofactor0, row0.xyz)) * inversesqrt(max(dot(facing, facing), 1e-30));
#ifdef TWO_SIDED
    facing = faceforward(facing, viewForward.xyz, facing);
#endif

    // Easing the sun in fills rounded forms with light and keeps their shaded side small.
    float sunFacing = Saturate(dot(facing, toSun.xyz));
    float sunlit = sunFacing * (1.5 - 0.5 * sunFacing * sunFacing);
    float skyward = facing.y * 0.5 + 0.5;
    shade *= mix(ambientGround.rgb, ambientSky.rgb, skyward);

    // One view direction for the whole picture: a large flat face is then lit evenly.
    float highlight = Saturate(dot(facing, halfway.xyz));
    highlight *= highlight;
    highlight *= highlight;
    float tight = highlight * highlight;
    tight *= tight;
    vec3 shine = mix(vec3(tight * 0.6), albedo.rgb * highlight * 1.2, surface.y) * surface.x;
    sun = (albedo.rgb + shine) * sunColor.rgb * sunlit;

    float edge = Saturate(1.0 + dot(facing, viewForward.xyz));
    glow += rimColor.rgb * (albedo.rgb * 0.6 + 0.4) * (edge * edge * edge * skyward);

#ifdef SHADOWED
    shadowPoint = (worldToShadow * vec4(world + facing * shadow.x, 1.0)).xyz * 0.5 + 0.5;
    shade += sun * (1.0 - shadow.y);
    sun *= shadow.y;
#endif
#endif

#ifdef TEXTURED
    mainAndDetailUv = vec4(uv * mainTiling.xy + mainTiling.zw, uv * detailTiling.xy + detailTiling.zw);
#endif
#if defined(TEXTURED) || defined(BLENDED)
    glowAndBlend = vec4(glow, surface.w);
#else
    shade += glow;
#endif
    fogTint = fogColor;
    shadeAndAlpha = vec4(shade, albedo.a);
    sunAndFog = vec4(sun, dot(fogPlane, vec4(world, 1.0)));
#endif
}
