// Variants: SHADOWED, TEXTURED, DETAILED, CUTOUT, BLENDED, DEPTH_ONLY. The output is multiplied by its alpha.

#ifdef DEPTH_ONLY
void main() {}
#else

in vec4 shadeAndAlpha;
in vec4 sunAndFog;
flat in vec4 fogTint;
#ifdef SHADOWED
in vec3 shadowPoint;
#endif
#ifdef TEXTURED
in vec4 mainAndDetailUv;
#endif
#if defined(TEXTURED) || defined(BLENDED)
in vec4 glowAndBlend;
#endif

uniform highp sampler2DShadow shadowMap;
uniform sampler2D mainTexture;
uniform sampler2D detailTexture;

out vec4 pixel;

#ifdef SHADOWED
// One filtered reading blends the four nearest texels, which softens the edge over about two of them. A
// software driver pays for each further reading about as much as for the rest of the shader.
float Sunlight() {
    vec3 point = vec3(shadowPoint.xy, min(shadowPoint.z, 1.0));  // Beyond the map's depth, all is lit.
    return texture(shadowMap, point);
}
#else
float Sunlight() {
    return 1.0;
}
#endif

void main() {
    vec3 color = shadeAndAlpha.rgb + sunAndFog.rgb * Sunlight();
    float alpha = shadeAndAlpha.a;

#ifdef TEXTURED
    vec4 texel = texture(mainTexture, mainAndDetailUv.xy);
    color *= texel.rgb / max(texel.a, 0.004);
    alpha *= texel.a;
#endif
#ifdef DETAILED
    vec4 detail = texture(detailTexture, mainAndDetailUv.zw);
    color *= detail.rgb * 2.0 + (1.0 - detail.a);
#endif
#ifdef CUTOUT
    if (alpha < 0.5) discard;
#endif

    float fog = clamp(sunAndFog.a, 0.0, 1.0) * fogTint.a;
#ifdef BLENDED
    // The kinds of `BlendKind`: 0 fades, 1 keeps its glow, 2 adds.
    alpha = clamp(alpha, 0.0, 1.0);
    bool keepsGlow = abs(glowAndBlend.a - 1.0) < 0.5;
    float covers = glowAndBlend.a > 1.5 ? 0.0 : alpha;
    color = color * alpha + glowAndBlend.rgb * (keepsGlow ? 1.0 : alpha);
    pixel = vec4(mix(color, fogTint.rgb * covers, fog), covers);
#else
#ifdef TEXTURED
    color += glowAndBlend.rgb;
#endif
    pixel = vec4(mix(color, fogTint.rgb, fog), 1.0);
#endif
}
#endif
