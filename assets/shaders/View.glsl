// Put before every shader: what one camera's picture has in common, in the order of `ViewUniforms`.

precision highp float;
precision highp int;

layout(std140) uniform ViewUniforms {
    mat4 worldToClip;
    mat4 worldToShadow;
    vec4 viewForward;
    vec4 toSun;
    vec4 halfway;  // Between the ways to the sun and to the camera.
    vec4 sunColor;
    vec4 ambientSky;
    vec4 ambientGround;
    vec4 rimColor;
    vec4 fogColor;
    vec4 fogPlane;  // Gives 0 where the fog starts and 1 where it is thickest.
    vec4 skyTop;
    vec4 skyBottom;
    vec4 shadow;  // How far to step off a surface, and the strength.
};
