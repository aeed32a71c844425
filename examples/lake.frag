#version 130

// A mountain lake at sunset, ray-marched from one texture of random numbers. Lengths are in kilometres,
// y is up and the water lies at y = 0. The result is linear light, far brighter than 1 around the sun.

uniform sampler2D lattice; // random numbers in 0..1, linearly filtered and repeating
uniform vec2 size;         // of the picture, in pixels
uniform vec2 sunPixel;     // where the sun stands in the picture

const vec3 eye = vec3(0.0, 0.03, 0.0);
const vec3 sunlight = vec3(4.2, 1.75, 0.6);
const float farthest = 22.0;
const mat2 nextOctave = mat2(1.68, 1.14, -1.14, 1.68); // doubles and turns, which hides the lattice

vec3 rayThrough(vec2 pixel)
{
    return normalize(vec3((pixel - size * vec2(0.5, 0.39)) / size.y, 1.15));
}

vec3 sun = rayThrough(sunPixel);

// Bending the coordinate makes the texture unit's linear filter interpolate smoothly.
float noise(vec2 p)
{
    vec2 texel = floor(p) + smoothstep(0.0, 1.0, fract(p)) + 0.5;
    return textureLod(lattice, texel / 256.0, 0.0).r;
}

float fractal(vec2 p, int octaves)
{
    float sum = 0.0, weight = 0.5;
    for (int i = 0; i < octaves; ++i, weight *= 0.56, p = nextOctave * p)
        sum += weight * noise(p);
    return sum;
}

// Folded noise makes ridges. High ground gets more detail, and a valley winds towards the sun.
float ground(vec2 at, int octaves)
{
    vec2 p = at * 0.3 + 150.0;
    float sum = 0.0, weight = 1.0;
    for (int i = 0; i < octaves; ++i, p = nextOctave * p) {
        float ridge = 1.0 - abs(2.0 * noise(p) - 1.0);
        sum += weight * ridge * ridge;
        weight *= 0.33 + 0.16 * ridge;
    }
    float valley = abs(at.x - 0.22 * at.y + 0.5 * sin(0.8 * at.y));
    float rise = smoothstep(-0.5, 3.6, valley) * smoothstep(0.5, 7.0, length(at));
    rise += 0.45 * smoothstep(8.0, 14.0, at.y);
    return (0.25 + 1.05 * sum) * rise - 0.1;
}

// The distance to the ground along a ray, or at least `limit` if there is none.
float march(vec3 from, vec3 ray, float limit)
{
    float t = 0.5;
    for (int i = 0; i < 160 && t < limit; ++i) {
        vec3 p = from + t * ray;
        float gap = p.y - ground(p.xz, 7);
        if (gap < 0.0005 * t)
            break;
        t += p.y > 2.6 ? limit : 0.45 * gap;
    }
    return t;
}

// 1 in the sun, 0 in the shadow of a mountain.
float sunshineAt(vec3 p)
{
    float light = 1.0;
    for (float t = 0.08; t < 6.0 && light > 0.0; t *= 1.45)
        light = min(light, 0.4 + 9.0 * (p.y + t * sun.y - ground(p.xz + t * sun.xz, 4)) / t);
    return smoothstep(0.0, 1.0, light);
}

// The clear sky, which is also the colour that distant things fade to.
vec3 air(vec3 ray)
{
    float away = distance(ray, sun);
    vec3 low = mix(vec3(0.45, 0.3, 0.33), vec3(1.4, 0.5, 0.09), exp(-2.2 * away));
    vec3 halo = 0.3 * sunlight * exp(-20.0 * away);
    return mix(vec3(0.0, 0.06, 0.19), low, exp(-7.0 * max(ray.y - 0.05, 0.0))) + halo;
}

vec3 sky(vec3 ray)
{
    float away = distance(ray, sun);
    vec3 colour = air(ray) + 12.0 * sunlight * (1.0 - smoothstep(0.011, 0.014, away));

    // A cloud glows where it thins out towards the sun.
    vec2 p = ray.xz / (ray.y + 0.08) * vec2(1.1, 1.5) + 31.0;
    p += 0.35 * fractal(3.0 * p, 4);
    float cloud = fractal(p, 7);
    float edge = 0.6 + 0.5 * tanh(9.0 * (cloud - fractal(p + 0.08 * sun.xz, 7)));
    vec3 lit = mix(vec3(0.9, 0.27, 0.22), 0.7 * sunlight, exp(-3.5 * away));
    vec3 cloudColour = mix(vec3(0.07, 0.06, 0.13) + 0.25 * air(ray), lit, edge * edge * (2.0 - 1.8 * cloud));
    return mix(colour, cloudColour, smoothstep(0.56, 0.76, cloud) * smoothstep(0.1, 0.25, ray.y));
}

vec3 mountain(vec3 p, float t)
{
    vec2 d = vec2(0.0006 * t, 0.0);
    float height = ground(p.xz, 11);
    vec3 normal = normalize(vec3(height - ground(p.xz + d.xy, 11), d.x, height - ground(p.xz + d.yx, 11)));

    // Forest grows low down, snow lies high up where it is not too steep, and the rest is rock.
    float patches = fractal(9.0 * p.xz, 4);
    float trees = pow(0.4 + fractal(vec2(55.0 * p.x, 70.0 * p.y + 4.0 * p.z), 2), 4.0);
    float rock = smoothstep(0.0, 0.3, p.y + 0.4 * (patches - normal.y));
    float snow = smoothstep(1.22, 1.32, normal.y + 0.72 * min(p.y, 0.85) + 0.2 * patches);
    vec3 surface = mix(vec3(0.03, 0.11, 0.06) * trees, vec3(0.13, 0.1, 0.09) * (0.4 + patches), rock);

    // It is lit by the sun, by the blue sky above, and by the red sky at the end of the valley.
    vec3 light = sunlight * max(dot(normal, sun) + 0.1, 0.0) * sunshineAt(p);
    light += vec3(0.13, 0.19, 0.36) * (0.4 + 0.6 * normal.y);
    float facing = smoothstep(0.1, 1.0, normal.x * sign(sun.x * p.z - p.x));
    light += vec3(1.5, 0.5, 0.2) * facing * min(p.y + 0.2, 1.2);
    return mix(surface, vec3(0.9), snow) * light;
}

vec3 lightAlong(vec3 ray)
{
    vec3 from = eye;

    // A ray that reaches the lake goes on from there as its reflection.
    float mirror = 1.0, toWater = ray.y < 0.0 ? -eye.y / ray.y : farthest;
    float t = march(from, ray, min(toWater, farthest));
    if (t >= toWater && toWater < farthest) {
        from += toWater * ray;
        vec2 p = from.xz * vec2(60.0, 260.0);
        vec2 ripple = vec2(fractal(p, 3), fractal(p + 77.0, 3)) - 0.45;
        ripple *= (0.006 + 0.05 * smoothstep(0.4, 0.9, noise(0.07 * p))) / (1.0 + 2.0 * toWater);
        ray = reflect(ray, normalize(vec3(ripple.x, 1.0, ripple.y)));
        mirror = 0.2 + 0.75 * pow(1.0 - abs(ray.y), 3.0);
        t = march(from, ray, farthest);
    }

    vec3 colour;
    if (t < farthest) {
        vec3 p = from + t * ray;
        float mist = 0.012 + 0.25 * exp(-13.0 * p.y) * pow(fractal(1.3 * p.xz + 4.0 * p.y, 3) + 0.2, 2.0);
        vec3 haze = mix(vec3(0.13, 0.2, 0.4), air(ray), exp(-3.0 * distance(ray, sun)));
        colour = mix(haze, mountain(p, t), exp(-mist * distance(p, eye)));
    } else {
        colour = sky(ray);
    }
    return mix(vec3(0.004, 0.02, 0.035), colour, mirror);
}

// Four rays for each pixel smooth the edges.
void main()
{
    vec3 light = vec3(0.0);
    for (int i = 0; i < 4; ++i)
        light += lightAlong(rayThrough(floor(gl_FragCoord.xy) + fract((i + 0.5) * vec2(0.25, 0.62))));
    gl_FragColor = vec4(light / 4.0, 1.0);
}
