//  POV-Ray
//  This file was generated for POV-Ray 2.2/3.0 by
//  Torvex V1.5
//
//  24.05.1996

//  Made by the Torvex developers

//  Bolt /I M10, L=35.0

#include "M10I.INC"

#declare HeadOut = union {
  cylinder {
    <0, 0, 1>, <0, 0, 0>, 1
    scale < 8.0000, 8.0000, 9.0000 >
  }
  cylinder {
    <0, 0, 1>, <0, 0, 0>, 1
    scale < 7.0000, 7.0000, 1.0000 >
    translate 9.0000*z
  }
  torus {7.0000, 1.0000
    rotate x*90
    translate 9.0000*z
  }
}
#declare HeadIn = intersection {
  cylinder {
    <0, 0, 1>, <0, 0, 0>, 1
    scale < 4.5726, 4.5726, 5.5000 >
    translate 4.5500*z
  }
  plane {
    z,0
    scale < 5.0000, 5.5000, 1.0000 >
    rotate <-90.0, 0.0, 180.0>
    translate < 0.0000, -4.0000, 5.0000 >
  }
  plane {
    z,0
    scale < 5.0000, 5.5000, 1.0000 >
    rotate <-90.0, 0.0, 120.0>
    translate < -3.4641, -2.0000, 5.0000 >
  }
  plane {
    z,0
    scale < 5.0000, 5.5000, 1.0000 >
    rotate <-90.0, 0.0, 60.0>
    translate < -3.4641, 2.0000, 5.0000 >
  }
  plane {
    z,0
    scale < 5.0000, 5.5000, 1.0000 >
    rotate <-90.0, 0.0, 0.0>
    translate < 0.0000, 4.0000, 5.0000 >
  }
  plane {
    z,0
    scale < 5.0000, 5.5000, 1.0000 >
    rotate <-90.0, 0.0, -60.0>
    translate < 3.4641, 2.0000, 5.0000 >
  }
  plane {
    z,0
    scale < 5.0000, 5.5000, 1.0000 >
    rotate <-90.0, 0.0, -120.0>
    translate < 3.4641, -2.0000, 5.0000 >
  }
}
#declare Head0 = difference {
  object { HeadOut}
  object { HeadIn }
}

#declare Head = difference {
  object { Head0}
}

#declare Shaft = union {
  cylinder {
    <0, 0, 1>, <0, 0, 0>, 1
    texture {
      Thread_Tex
    }
    scale < 5.0000, 5.0000, 34.2500 >
    translate 0.7500*z
  }
  cone {
    <0, 0, 0>, 4.2500, <0, 0, 1>, 5.0000
    scale < 1.0000, 1.0000, 0.7500 >
  }
  translate -35.0000*z
}

#declare M10I= union {
  object { Head }
  object { Shaft }
  texture {
    Chrome_Tex
  }
}

object { M10I }
